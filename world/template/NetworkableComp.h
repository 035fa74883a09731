#pragma once
// An object's replication component, made with the settings its template names.
namespace quor::tal2::world {

class IObject;

// Gives the object the replication component of the class, with the settings its template names.
// True when the template names none (nothing to attach); false, and no component, when the settings
// registry is missing, the class cannot be made or no settings have that name.
bool setNetworkableComp(IObject* object, unsigned int networkableClassId);

}  // namespace quor::tal2::world
