#pragma once

/// The base of an interface through which a lower layer calls a higher one. The newest object that
/// implements the interface answers; while there is none, the interface's own empty functions do.
template <typename Interface>
class Link {
public:
    static Interface& get() { return static_cast<Interface&>(linked_ ? *linked_ : unlinked()); }
    static bool exists() { return linked_ != nullptr; }

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    virtual ~Link()
    {
        if (linked_ == this)
            linked_ = nullptr;
    }

protected:
    Link() { linked_ = this; }

    /// For an implementer whose parts are taken apart before this base is: from here on, it no longer
    /// answers.
    void unlink()
    {
        if (linked_ == this)
            linked_ = nullptr;
    }

private:
    static Link& unlinked()
    {
        static Interface nobody;
        // Being made linked it like any other, but it must not count as somebody.
        linked_ = nullptr;
        return nobody;
    }

    static inline Link* linked_ = nullptr;
};
