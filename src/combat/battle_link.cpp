/*
 * Hands out the link last connected while its owner lives, and one that does nothing at other
 * times.
 */
#include "combat/battle_link.h"

namespace vantoria {
namespace {

BattleLink noBattle;
BattleLink* connected = nullptr;
Ref<const Tracked> connectedOwner;

}  // namespace

BattleLink& BattleLink::Get() {
    return connectedOwner ? *connected : noBattle;
}

void BattleLink::Connect(const Tracked& owner) {
    connected = this;
    connectedOwner = owner;
}

}  // namespace vantoria
