// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The one way a fallible function reports failure: a value, or the message to
// show the user (Czech). Code without Qt uses the default UTF-8 message; code
// that shows the message in a widget may carry a QString instead.
//
//   Result<QString> r = store.load();
//   if (!r) showError(r.error());
//   else use(*r);

#include <string>
#include <utility>
#include <variant>

template <typename Message = std::string>
struct Failure {
    Message message;
};

template <typename Message>
Failure(Message) -> Failure<Message>;

template <typename T, typename Message = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<Message> failure) : state_(std::in_place_index<1>, std::move(failure.message)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only for a failed result.
    const Message& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Message> state_;
};

// For functions that return nothing on success.
struct Done {};
