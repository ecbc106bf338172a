#pragma once

/// The base of an interface through which a lower layer calls a higher one. The newest implementer that is
/// linked answers; while there is none, the interface's own empty functions do.
template <typename Interface>
class Link {
public:
    static Interface& get() { return linked_ ? *linked_ : nobody(); }
    static bool exists() { return linked_ != nullptr; }

    /// Makes its implementer the one that answers, for as long as it lives. Declared as the implementer's
    /// last member, it is made once every other part is whole and taken apart before any of them, so no
    /// call reaches a half-built or half-destroyed object.
    class Linked {
    public:
        explicit Linked(Interface* implementer) : implementer_(implementer) { linked_ = implementer; }
        ~Linked()
        {
            if (linked_ == implementer_)
                linked_ = nullptr;
        }
        Linked(const Linked&) = delete;
        Linked& operator=(const Linked&) = delete;

    private:
        Interface* implementer_;
    };

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

protected:
    Link() = default;

private:
    static Interface& nobody()
    {
        static Interface nobody;
        return nobody;
    }

    static inline Interface* linked_ = nullptr;
};
