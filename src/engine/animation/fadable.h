#pragma once

namespace corvane {

/// Implemented by the component whose opacity the "alpha" tracks of its object drive.
class Fadable {
public:
    virtual float opacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;

protected:
    ~Fadable() = default;
};

} // namespace corvane
