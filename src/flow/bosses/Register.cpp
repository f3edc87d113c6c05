#include "flow/bosses/Register.h"

#include "flow/bosses/BossAppearenceChanger.h"

namespace topfloor {

void RegisterBosses(ClassRegistry& classes) {
    classes.Add<BossAppearenceChanger>();
}

} // namespace topfloor
