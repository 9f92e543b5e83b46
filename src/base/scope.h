#pragma once

#include <utility>

namespace qv {

// Runs an action on every way out of a scope.
template <typename Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Gives a variable a value until the scope ends.
template <typename Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(before_); }

private:
    Value& variable_;
    Value before_;
};

}  // namespace qv
