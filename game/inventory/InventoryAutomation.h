#pragma once

namespace engine {
class ScriptRunner;
}

// Script access to the bar: the target "item:ID" (the screen centre of the slot holding the item)
// and the query "has ID" (true or false).
void AddInventoryAutomation(engine::ScriptRunner& runner);
