#include "app/sample/ReturnToPool.h"

#include "framework/SingletonPools.h"

namespace topfloor {

void ReturnToPool::Describe(Fields<ReturnToPool>& fields) {
    fields.Add("after", &ReturnToPool::after);
}

void ReturnToPool::OnEnable() {
    // A copy is switched on each time the pool hands it out; going to sleep switches it off, ending the wait.
    StartRoutine(GiveBack(after));
}

Routine ReturnToPool::GiveBack(float delay) {
    co_await Seconds(delay);
    SingletonPools::Delete(&GetObject());
}

} // namespace topfloor
