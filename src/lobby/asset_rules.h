#pragma once

// What the lobby's screens ask of their data, for their own rules.
namespace vantoria {

class AssetCheck;
class Component;
class Object;

// A screen that hides itself must stay on to be shown again, so what it switches lies below it.
void RequireRootBelow(AssetCheck& check, const Component& screen, const Object* root);
// For what has work to do as the scene starts, before anything shows it.
void RequireActiveAtLoad(AssetCheck& check, const Object& object);
// A row template that is on, or that lies among the rows, would be shown as one of them.
void RequireRowTemplate(AssetCheck& check, const Object* row, const Object* rowRoot);

}  // namespace vantoria
