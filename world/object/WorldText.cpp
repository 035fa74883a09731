// The console text forms of templates, objects and players.
#include "world/object/WorldConsoleTypes.h"

#include "core/StringHelpers.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

#include <istream>
#include <limits>
#include <ostream>
#include <string>

namespace quor::tal2::world {

namespace {

// The object id of an "id17" word; false when the word is not "id" followed by digits only, so that
// names such as "idle" or "id_tower" stay names.
bool readObjectId(const std::string& word, unsigned int& id) {
    if (word.size() < 3 || !equalsIgnoreCase(word, "id", 2))
        return false;
    unsigned long long value = 0;
    for (std::size_t i = 2; i < word.size(); ++i) {
        const char c = word[i];
        if (c < '0' || c > '9')
            return false;
        if (value <= std::numeric_limits<unsigned int>::max())
            value = value * 10 + static_cast<unsigned int>(c - '0');
    }
    // A number past the largest id reads as id 0, which no object has.
    id = value > std::numeric_limits<unsigned int>::max() ? 0 : static_cast<unsigned int>(value);
    return true;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const IObjectTemplate* objectTemplate) {
    return out << (objectTemplate ? objectTemplate->getName() : std::string("NoObjectTemplate"));
}

std::istream& operator>>(std::istream& in, const IObjectTemplate*& objectTemplate) {
    std::string word;
    in >> word;
    objectTemplate = in && objectTemplateManager ? objectTemplateManager->getTemplate(word) : nullptr;
    return in;
}

std::ostream& operator<<(std::ostream& out, const IObject* object) {
    if (!object)
        return out << "NoObject";
    // The name getter is not const; writing an object changes nothing of it.
    const std::string& name = const_cast<IObject*>(object)->getName();
    if (!name.empty())
        return out << name;
    return out << "id" << object->mId;
}

std::istream& operator>>(std::istream& in, IObject*& object) {
    object = nullptr;
    std::string word;
    if (!(in >> word) || !objectManager)
        return in;
    unsigned int id = 0;
    object = readObjectId(word, id) ? objectManager->getObjectFromGrid(id) : objectManager->getObjectFromNameHash(word);
    return in;
}

std::ostream& operator<<(std::ostream& out, const IPlayer* player) {
    return out << (player ? player->getName() : std::string("NoPlayer"));
}

std::istream& operator>>(std::istream& in, IPlayer*& player) {
    std::string word;
    in >> word;
    player = in && playerManager ? playerManager->getPlayerFromName(word) : nullptr;
    return in;
}

}  // namespace quor::tal2::world
