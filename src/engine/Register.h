#pragma once

#include "engine/fields/ClassRegistry.h"

namespace topfloor {

/// Adds every class of the engine that content can name, by calling the functions below.
void RegisterEngine(ClassRegistry& classes);

// Each is defined in its folder's Register.cpp.
void RegisterAnimation(ClassRegistry& classes);
void RegisterAudio(ClassRegistry& classes);
void RegisterInterface(ClassRegistry& classes);
void RegisterNavigation(ClassRegistry& classes);
void RegisterParticles(ClassRegistry& classes);
void RegisterPhysics(ClassRegistry& classes);
void RegisterRender(ClassRegistry& classes);

} // namespace topfloor
