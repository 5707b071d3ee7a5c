/*
 * Lays out and fills the popup of other games, and answers its buttons. UIMoregames::Resize takes
 * the icon list and the decoration files from MoreManager and picks a grid by its screen(); Place
 * then positions each button and Fill loads its pictures. Fill also leaves the package name in the
 * button, for MoreButton::OnClick to hand to MoreManager. A START button raises MoreEvent instead,
 * to which UIQVLMoreGame has subscribed its Hide.
 */
#include "sdk/more/more_popup.h"

#include "engine/core/files.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"

namespace vantoria::Kelvro {
namespace {

// In shares of the popup, from its bottom left.
struct Grid {
    int rows = 0, columns = 0;
    Vec2 origin, step, cell;
};

// Both grids have 12 cells, so one list of buttons serves either. The step exceeds the cell by the
// gap: 0.159 - 0.14 leaves 0.019 of the width between columns here.
constexpr Grid kWideGrid{2, 6, {0.03F, 0.25F}, {0.159F, 0.285F}, {0.14F, 0.25F}};
constexpr Grid kUprightGrid{4, 3, {0.047F, 0.164F}, {0.328F, 0.179F}, {0.25F, 0.14F}};
constexpr float kInstalledAlpha = 0.2941F;

void Place(MoreButton& button, const Grid& grid, int row, int column) {
    RectTransform& rect = RectTransform::Of(button.object());
    // Row 1, column 5 of the wide grid starts at 0.03 + 5 * 0.159 = 0.825 across and 0.25 + 0.285
    // = 0.535 up.
    const Vec2 corner = grid.origin + grid.step * Vec2(column, row);
    rect.anchor = Anchor{corner, corner + grid.cell};
    // Read after the anchor is set, since the box follows from it. Its shorter side makes the
    // shadow square.
    const Rect box = rect.rect();
    RectTransform::Of(button._imgShadow->object()).size = Vec2(std::min(box.width, box.height));
}

void Fill(MoreButton& button, const MoreManager::IconInfo& app, const MoreManager::MoreEtcImgInfo& decoration) {
    const bool isInstalled = app.nExist == MoreManager::QUOR_EXIST::_exist;
    button.packageInfo = app.strPackage;
    UIMoregames::loadTextureFromFile(*button._imgShadow, decoration.strBtnbackfile);
    UIMoregames::loadTextureFromFile(*button._imgIcon, app.strImgfile);
    // Set on both paths, because Resize fills the same button again and the app may have come or
    // gone in between.
    button._imgIcon->color = {1, 1, 1, isInstalled ? kInstalledAlpha : 1};
    button._imgGotIt->SetEnabled(isInstalled);
    if (isInstalled) UIMoregames::loadTextureFromFile(*button._imgGotIt, decoration.strGotitfile);
}

// Its anchors give it its height, and the picture its proportions.
void LoadAtOwnWidth(Image& image, const std::string& path) {
    // Without a new picture the old width stays. Otherwise a 200 by 100 picture at a height of 50
    // becomes 100 wide.
    if (!UIMoregames::loadTextureFromFile(image, path)) return;
    const Picture& picture = *image.sprite.picture();
    RectTransform& rect = RectTransform::Of(image.object());
    rect.size = {rect.rect().height * static_cast<float>(picture.width) / static_cast<float>(picture.height), 0};
}

}  // namespace

void UIQVLMoreGame::Describe(Type<UIQVLMoreGame>& type) {
    type.Field("root", &UIQVLMoreGame::root);
    type.Action("Show", &UIQVLMoreGame::Show);
    type.Action("Hide", &UIQVLMoreGame::Hide);
}

void MoreButton::Describe(Type<MoreButton>& type) {
    type.Field("_type", &MoreButton::_type);
    type.Field("_imgShadow", &MoreButton::_imgShadow);
    type.Field("_imgIcon", &MoreButton::_imgIcon);
    type.Field("_imgGotIt", &MoreButton::_imgGotIt);
    type.Action("OnClick", &MoreButton::OnClick);
}

void MoreButton::OnClick() {
    switch (_type) {
        case MOREBUTTON_TYPE::GAME: return MoreManager::Instance().openMoregameUrl(packageInfo);
        case MOREBUTTON_TYPE::MORE: return MoreManager::Instance().openMoregameDeveloperPage();
        case MOREBUTTON_TYPE::START: return MoreEvent::Start();
    }
}

void UIMoregames::Describe(Type<UIMoregames>& type) {
    type.Field("_imgBg", &UIMoregames::_imgBg);
    type.Field("_imgClose", &UIMoregames::_imgClose);
    type.Field("_imgMore", &UIMoregames::_imgMore);
    type.Field("_imgStart", &UIMoregames::_imgStart);
    type.Field("_moreBtns", &UIMoregames::_moreBtns);
    type.Check(&UIMoregames::CheckAsset);
}

void UIMoregames::CheckAsset(AssetCheck& check) const {
    // Resize reads a button for each grid cell through at(), which throws when the list is too
    // short.
    check.Require(_moreBtns.size() == MoreManager::kIconsShown, "_moreBtns needs {} buttons", MoreManager::kIconsShown);
}

void UIMoregames::OnStart() {
    Resize();
    isApply = true;
}

void UIMoregames::OnEnable() {
    // Until OnStart has laid the popup out once, enabling it does nothing here.
    if (isApply) Resize();
}

void UIMoregames::Resize() {
    MoreManager::Icons icons;
    MoreManager::MoreEtcImgInfo decoration;
    const MoreManager& catalogue = MoreManager::Instance();
    catalogue.getIconlist(icons, decoration);
    loadTextureFromFile(*_imgBg, decoration.strBackgroundfile);

    // The buttons count along the rows, and the apps up the columns.
    const Grid& grid = catalogue.screen() == MoreManager::QUOR_SCREEN::_row ? kWideGrid : kUprightGrid;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // In the upright grid, row 1 and column 2 take button 1 * 3 + 2 = 5 but app 2 * 4 + 1
            // = 9.
            MoreButton& button = *_moreBtns.at(row * grid.columns + column);
            Place(button, grid, row, column);
            Fill(button, icons.at(column * grid.rows + row), decoration);
        }
    }

    loadTextureFromFile(*_imgClose, decoration.strXbtnfile);
    LoadAtOwnWidth(*_imgMore, decoration.strMorebtnfile);
    LoadAtOwnWidth(*_imgStart, decoration.strStartbtnfile);
}

bool UIMoregames::loadTextureFromFile(Image& image, const std::string& path) {
    const Sprite loaded = Sprite::FromBytes(ReadFile(path).value_or(""));
    if (loaded) image.sprite = loaded;
    return static_cast<bool>(loaded);
}

}  // namespace vantoria::Kelvro
