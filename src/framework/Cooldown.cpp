#include "framework/Cooldown.h"

namespace topfloor {

void Cooldown::Describe(Fields<Cooldown>& fields) {
    fields.Add("time", &Cooldown::time);
}

Cooldown::Cooldown(float time, Ref<Component> owner, bool ready) : time(time), _owner(std::move(owner)) {
    if (!ready) Set();
}

Cooldown::~Cooldown() {
    // A pending countdown must not call into a latch that is gone, and its slot goes back to the service.
    if (_timer) {
        _timer->enabled = false;
        _timer->finished = true;
        _timer->callBackAction = nullptr;
    }
}

void Cooldown::Set() {
    _ready = false;
    if (_timer && _timer->callBackAction && SingletonTimer::FindTimer(_timer)) {
        _timer->time = time;
        _timer->Reset();
        return;
    }
    // A timer calls only what is bound to an object: the owner, or else the service itself.
    const Ref<Object> bound = _owner.IsSet() ? Ref<Object>(_owner) : Ref<Object>(SingletonTimer::instance);
    _timer = SingletonTimer::AddTimer(time, {bound, [this] { Done(); }}, false, 0, _owner);
}

void Cooldown::Done() {
    _timer = nullptr;
    _ready = true;
}

void Cooldown::Cancel() {
    if (_timer) {
        _timer->enabled = false;
        _timer->finished = true;
        _timer = nullptr;
    }
    _ready = false;
}

void Cooldown::Stop() {
    if (_timer) _timer->enabled = false;
}

void Cooldown::Unstop() {
    if (_timer) _timer->enabled = true;
}

bool Cooldown::IsSet() const {
    return _timer && _timer->enabled && _timer->time > 0;
}

float Cooldown::GetReadiness() const {
    if (!_timer) return 1;
    return _timer->time > 0 ? _timer->timer / _timer->time : 0;
}

} // namespace topfloor
