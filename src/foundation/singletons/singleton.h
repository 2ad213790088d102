#pragma once

namespace corvane {

/// Base of a manager that is made on first use and lives until the process ends.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& instance() {
        static T only;
        return only;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

inline namespace Tavo {

/// Like Singleton, for a manager that any thread may be the first to ask for and that may hide its constructor
/// (by befriending this base). A constructor that throws is tried again by the next caller.
template <typename T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;

    static T& Instance() {
        static T only; // The language guards this with one lock per T.
        return only;
    }

protected:
    SingleTon() = default;
    ~SingleTon() = default;
};

} // namespace Tavo
} // namespace corvane
