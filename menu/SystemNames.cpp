/*
 * Covers the system's text output and its dealings with the name directory. Registering creates an
 * object and enters it under the name it already has, while setObjectName splits a path and files
 * the object under its last part. Lookups, removals and full names go on to the name tree and fail
 * when there is none.
 */
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "menu/Data.h"
#include "menu/Function.h"
#include "menu/NameLink.h"
#include "menu/OStream.h"
#include "menu/Style.h"
#include "menu/System.h"

namespace quor::vyne {

void System::printf(const char* format, ...) {
    OStream* out = infoOStream();
    if (!out)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf returns the length the whole text would have had: for 1500 characters only 1023
    // are in the buffer, so that many are written, without the terminator.
    if (n > 0)
        out->writeBuffer(text, n < static_cast<int>(sizeof text) ? n : static_cast<int>(sizeof text) - 1);
}

Object* System::registerObject(Object* object, const char* path) {
    if (!object) {
        printf("Vyne: Error: Cannot register null pointers\r\n");
        return nullptr;
    }
    if (!object->name()) {
        printf("Vyne: Error: Cannot register objects without name\r\n");
        return nullptr;
    }
    // Runs before the object enters the directory, so an object that fails to create can't be
    // found by name. The class's instance count rises only after both steps succeed.
    if (!object->onCreate(*this)) {
        printf("Vyne: Error: register onCreate returned false (%s %s)\r\n", object->name(), path ? path : "");
        return nullptr;
    }
    if (!mNameTree || !mNameTree->addObject(*this, object, path)) {
        printf("Vyne: Error: Adding named object to nodetree (%s %s)\r\n", object->name(), path ? path : "");
        return nullptr;
    }
    object->actualClass()->increaseClassInstance();
    return object;
}

Data* System::registerData(Data* data, const char* path) { return registerObject(data, path) ? data : nullptr; }

Style* System::registerStyle(Style* style, const char* path) { return registerObject(style, path) ? style : nullptr; }

Function* System::registerFunction(Function* function, const char* path) {
    return registerObject(function, path) ? function : nullptr;
}

bool System::isNameableObject(Object* object) {
    if (!object)
        return false;
    // For an unnamed object, setting a null name is a probe that shows whether its class accepts
    // names. A named one must skip it, as the call could erase its name.
    return object->name() || object->setName(nullptr);
}

Object* System::findNamedObject(const char* path) {
    return mNameTree ? mNameTree->findObjectHierarchical(*this, path) : nullptr;
}

bool System::removeNamedObject(Object* object) { return mNameTree && mNameTree->removeObject(*this, object); }

bool System::copyObjectFullName(Object* object, char* buffer, int size) {
    if (!mNameTree) {
        if (buffer && size > 0)
            buffer[0] = 0;
        return false;
    }
    return mNameTree->copyObjectFullName(object, buffer, size);
}

// Having no directory, or an empty one, counts as success.
bool System::saveNamedObjects() { return !mNameTree || !mNameTree->childLink() || mNameTree->save(*this); }

bool System::setObjectName(Object* object, const char* path) {
    if (!isNameableObject(object) || !mNameTree)
        return false;
    if (!path)
        return object->name() == nullptr;
    // Either kind of slash separates, and the last one wins: "menus/main/title" gives the
    // directory "menus/main" and the name "title". Without a separator, or with just a leading
    // one, the object goes into the root.
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    const char* separator = slash > backslash ? slash : backslash;
    const char* name = separator ? separator + 1 : path;
    char directoryPath[256] = "";
    if (separator) {
        const std::size_t length = static_cast<std::size_t>(separator - path);
        if (length > 255)
            return false;
        std::memcpy(directoryPath, path, length);
        directoryPath[length] = 0;
    }
    NameLink* directory = directoryPath[0] ? mNameTree->addDirectory(*this, directoryPath) : mNameTree;
    if (!directory)
        return false;
    // A name already taken is never replaced; it counts as success only if this same object holds
    // it, and then nothing changes.
    if (NameLink* existing = directory->findLink(name))
        return existing->object() == object;
    // The old entry has to go while the object still bears the name it was filed under.
    if (object->name())
        removeNamedObject(object);
    if (!object->setName(name))
        return false;
    return directory->addObject(*this, object, nullptr);
}

}  // namespace quor::vyne
