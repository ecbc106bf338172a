#pragma once

#include "engine/RowModel.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// A value that the view watches. It reads and is assigned like a plain one.
template <class T>
class Observable {
public:
    explicit Observable(std::function<void()> notify, T initial = {})
        : notify_(std::move(notify)), value_(std::move(initial))
    {
    }
    Observable(const Observable&) = delete;

    Observable& operator=(T value)
    {
        if (value == value_)
            return *this;
        value_ = std::move(value);
        notify_();
        return *this;
    }
    Observable& operator=(const Observable& other)
    {
        *this = other.get();
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    std::function<void()> notify_;
    T value_;
};

// Each macro below declares a public member together with its property, and leaves the section public.

/// Lets QML name the class as a property's type. The game makes the objects.
#define QML_VIEW_STATE                                                                                       \
    QML_ELEMENT                                                                                              \
    QML_UNCREATABLE("Made by the game")

// clang-format off
#ifdef Q_MOC_RUN
#define OBSERVABLE(Type, name, ...) \
    Q_PROPERTY(Type name READ name##Value NOTIFY name##Changed FINAL) public: Q_SIGNAL void name##Changed();
#define CHILD(Type, name, ...) Q_PROPERTY(Type* name READ name##Pointer CONSTANT FINAL) public:
#define EXPOSED(Type, name) Q_PROPERTY(Type* name READ name##Pointer CONSTANT FINAL) public:
#define ROWS(Row, name) Q_PROPERTY(RowModel* name READ name##Pointer CONSTANT FINAL) public:
#define FIELD(Type, name, ...) Q_PROPERTY(Type name MEMBER name) public:
#else
/// A value that QML can bind to, with an optional initial value.
#define OBSERVABLE(Type, name, ...) \
public: \
    Observable<Type> name{[this] { Q_EMIT name##Changed(); }, __VA_ARGS__}; \
    Type name##Value() const { return name.get(); } \
    void name##Changed();

/// A child object, constructed with `this` and then the other arguments.
#define CHILD(Type, name, ...) \
public: \
    Type name{this, __VA_ARGS__}; \
    Type* name##Pointer() { return &name; }

/// An object that lives elsewhere. Set the pointer in the constructor and never again.
#define EXPOSED(Type, name) \
public: \
    Type* name = nullptr; \
    Type* name##Pointer() const { return name; }

/// A list model of `Row`, a gadget whose properties are the roles.
#define ROWS(Row, name) \
public: \
    Rows<Row> name{this}; \
    RowModel* name##Pointer() { return &name; }

/// A member of a gadget, with an optional initial value.
#define FIELD(Type, name, ...) \
public: \
    Type name{__VA_ARGS__};
#endif
// clang-format on
