// Draws an SVG file into a PNG, large enough that the game only ever has to shrink it.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string_view>

#include "bake/job.h"
#include "bake/png_file.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace vantoria::bake {
namespace {

// For a drawing that has only a viewBox. One that states its width gets that many pixels.
constexpr int kDefaultPixels = 320;

// The rasteriser would leave these out without a word.
void RefuseUnsupported(std::string_view svg) {
    for (const std::string_view element : {"<text", "<use", "<clipPath", "<mask", "<filter", "<image", "<pattern"}) {
        if (svg.find(element) != svg.npos) throw Error("{}> cannot be drawn; use paths and gradients", element);
    }
}

bool StatesItsWidth(std::string_view svg) {
    const size_t root = svg.find("<svg");
    if (root == svg.npos) throw Error("is no SVG drawing");
    return svg.substr(root, svg.find('>', root) - root).find(" width=") != svg.npos;
}

}  // namespace

void BakeSprite(const Job& job) {
    const auto svg = ReadFile(job.source());
    if (!svg) throw Error("cannot be read");
    RefuseUnsupported(*svg);
    const int side = StatesItsWidth(*svg) ? 0 : kDefaultPixels;

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{SDL_RWFromConstMem(svg->data(), int(svg->size())),
                                                                    SDL_RWclose};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{
        IMG_LoadSizedSVG_RW(stream.get(), side, side), SDL_FreeSurface};
    if (!picture) throw Error("cannot be drawn: {}", IMG_GetError());

    WritePng(job.Result(".png"), *picture);
}

}  // namespace vantoria::bake
