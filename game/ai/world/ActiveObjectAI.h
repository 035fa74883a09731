#pragma once
// The AI part of the world's active object, which the console's Object.aiSide reaches.

namespace quor::gw::ai {

class IAIObject;

// Null while the object manager has no active object, or when that object has no AI part.
IAIObject* getActiveObjectAIInterface();

}  // namespace quor::gw::ai
