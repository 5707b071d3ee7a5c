/*
 * Sells products through a dialog and keeps each purchase in a ledger until the game confirms it.
 * Initialize queues Start, which prices the products and reports purchases left open earlier. A
 * new purchase goes from the dialog to Settle, into the ledger and on to Report, which calls the
 * listener. Pending purchases are checked again until they count as paid.
 */
#include "engine/device/desktop/test_store.h"

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/device/clock.h"
#include "engine/device/desktop/stand_in_dialog.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"

namespace vantoria {
namespace {

constexpr const char* kLedger = "test_store.json";
constexpr TimeSpan kPaymentDelay = std::chrono::seconds(30);
constexpr float kSecondsBetweenPaymentChecks = 1;

int64_t Now() {
    return Clock::Get().now().time_since_epoch().count();
}

// The price for the device's country wins; a country that is not listed, or not known, gets the
// offer's general price.
std::string LocalPrice(const Json& offer) {
    const Json* local = offer["pricesByCountry"].Find(Device::Get().country);
    return (local ? *local : offer["price"]).AsString();
}

// Gives the transaction's id, or nothing when it could not be written down.
std::optional<std::string> OpenTransaction(const StoreProduct& product, bool isPending) {
    Json ledger = StandIns::ReadLedger(kLedger);
    // The count goes up with each sale and does not drop when one is closed: after 4 sales the
    // next is number 5, even with nothing open.
    const int number = ledger["sales"].IsInteger() ? ledger["sales"].AsInt() + 1 : 1;
    const std::string id = fmt::format("test-{}-{}", number, Now());
    Json open = ledger["open"];
    // A paidAt of 0 lies in the past, so the purchase counts as paid at once. A pending one is
    // paid 30 seconds from now, and the sum relies on TimeSpan and the clock counting in the same
    // unit.
    open.Set(id, Json::Object{{"product", product.id}, {"paidAt", isPending ? Now() + kPaymentDelay.count() : 0}});
    ledger.Set("sales", number);
    ledger.Set("open", open);
    return StandIns::WriteLedger(kLedger, ledger) ? std::optional(id) : std::nullopt;
}

void CloseTransaction(const std::string& id) {
    Json ledger = StandIns::ReadLedger(kLedger);
    if (Json* open = ledger.Find("open")) open->Erase(id);
    StandIns::WriteLedger(kLedger, ledger);
}

// Null once it is closed.
Json FindTransaction(const std::string& id) {
    return StandIns::ReadLedger(kLedger)["open"][id];
}

bool IsPaid(const Json& transaction) {
    return transaction["paidAt"].AsInt64() <= Now();
}

}  // namespace

void TestStore::Initialize(std::vector<ProductDefinition> definitions, const Tracked& owner,
                           StoreListener& newListener) {
    // The listener is a plain pointer, so the owner is tracked beside it and has to be checked
    // before the listener is used, also in calls that were queued earlier.
    listenerOwner = owner;
    listener = &newListener;
    StandIns::Get().Later([this, definitions = std::move(definitions)] { Start(definitions); });
}

void TestStore::Start(const std::vector<ProductDefinition>& definitions) {
    if (!listenerOwner) return;
    if (!StandIns::Get().Works(Service::Store)) return listener->OnInitializeFailed("PurchasingUnavailable");

    priceList = Assets::Get().ReadJson("tables/test_store.json");
    products.clear();
    for (const ProductDefinition& definition : definitions) {
        const Json* offer = priceList.Find(definition.googlePlayId);
        // A product without an offer stays in the list with no price and a false flag, so
        // FindProduct still finds it.
        products.push_back({definition.id, definition.googlePlayId, offer ? LocalPrice(*offer) : "", offer != nullptr});
    }
    // The listener hears that the store is ready before it is handed any purchase.
    listener->OnInitialized();

    // This is a copy, so Report can close transactions in the file while the loop runs. Purchases
    // left unconfirmed by an earlier run are delivered again here.
    const Json open = StandIns::ReadLedger(kLedger)["open"];
    if (!open.IsObject()) return;
    for (const Json::Member& transaction : open.AsObject()) Report(transaction.first);
}

// The pointer leads into products, so it is good only until Start fills the list anew.
const StoreProduct* TestStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void TestStore::InitiatePurchase(const StoreProduct& product) {
    const Json& offer = priceList[product.storeSpecificId];
    // The product is captured by value, because the choice comes on a later frame, when the
    // caller's reference may be gone.
    const auto& dialog = StandInDialog::Open("Store", [this, product](const auto& choice) { Settle(product, choice); });
    dialog.SetText("txtProduct", Translate(offer["title"].AsString()));
    dialog.SetText("txtPrice", product.localizedPriceString);
    Ref(dialog.Part("imgProduct").Get<Image>())->sprite = Sprite::Named(offer["picture"].AsString());
}

void TestStore::Settle(const StoreProduct& product, const std::string& choice) {
    if (choice == "cancel") return Fail(product, "UserCancelled");
    if (!StandIns::Get().Works(Service::Store)) return Fail(product, "PaymentDeclined");
    // The sale is written down before the listener hears of it, so a game that ends in between
    // gets it from the next Start. Any choice other than "cancel" and "pending" pays at once.
    const auto transactionId = OpenTransaction(product, choice == "pending");
    if (!transactionId) return Fail(product, "Unknown");
    Report(*transactionId);
}

void TestStore::Report(const std::string& transactionId) {
    const Json transaction = FindTransaction(transactionId);
    if (!listenerOwner || transaction.IsNull()) return;
    const StoreProduct* product = FindProduct(transaction["product"].AsString());
    // A purchase whose product is no longer defined stays in the ledger, and is reported if a
    // later Start knows the product again.
    if (!product) return;

    const bool isPaid = IsPaid(transaction);
    const auto state = isPaid ? StorePurchase::State::Purchased : StorePurchase::State::Pending;
    const PurchaseProcessingResult result = listener->ProcessPurchase({*product, transactionId, state});
    // The listener's answer counts only for a paid purchase. A pending one is reported a second
    // time once it is paid, and a paid one that is not confirmed stays open for the next Start.
    if (!isPaid) {
        ReportOncePaid(transactionId);
    } else if (result == PurchaseProcessingResult::Complete) {
        CloseTransaction(transactionId);
    }
}

void TestStore::ReportOncePaid(const std::string& transactionId) {
    // Each check reads the ledger afresh and queues the next one, so the chain ends when the
    // transaction is paid or has been closed.
    const auto check = [this, transactionId] {
        const Json transaction = FindTransaction(transactionId);
        if (transaction.IsNull()) return;
        if (IsPaid(transaction)) return Report(transactionId);
        ReportOncePaid(transactionId);
    };
    StandIns::Get().Later(check, kSecondsBetweenPaymentChecks);
}

void TestStore::Fail(const StoreProduct& product, const std::string& reason) {
    if (listenerOwner) listener->OnPurchaseFailed(product, reason);
}

void TestStore::RestoreTransactions(std::function<void(bool)> callback) {
    // Tells only whether the store can be reached; open purchases are reported by Start, not from
    // here.
    StandIns::Get().Later([callback = std::move(callback)] { callback(StandIns::Get().Works(Service::Store)); });
}

}  // namespace vantoria
