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
    objectTemplate = templateNamed(word);
    return in;
}

const IObjectTemplate* templateNamed(const std::string& name) {
    return !name.empty() && objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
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
    std::string word;
    in >> word;
    object = objectNamed(word);
    return in;
}

IObject* objectNamed(const std::string& text) {
    if (text.empty() || !objectManager)
        return nullptr;
    unsigned int id = 0;
    return readObjectId(text, id) ? objectManager->getObjectFromGrid(id) : objectManager->getObjectFromNameHash(text);
}

std::ostream& operator<<(std::ostream& out, const IPlayer* player) {
    return out << (player ? player->getName() : std::string("NoPlayer"));
}

std::istream& operator>>(std::istream& in, IPlayer*& player) {
    std::string word;
    in >> word;
    player = playerNamed(word);
    return in;
}

IPlayer* playerNamed(const std::string& name) {
    return !name.empty() && playerManager ? playerManager->getPlayerFromName(name) : nullptr;
}

}  // namespace quor::tal2::world
