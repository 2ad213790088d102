#pragma once

#include "engine/assets/resources.h"

namespace corvane {

/// A clip from a 16-bit ".wav" resource. Sounds are loaded once and live until the program ends.
class Sound {
public:
    /// A damaged file is a warning and gives nothing.
    static const Sound* Load(std::string_view path, Need need = Need::Required);
    /// Every sound directly in a folder, sorted by name.
    static std::vector<const Sound*> LoadAll(std::string_view folder);

    /// The last segment of the path.
    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return length_; }

private:
    friend class AudioSource;

    std::string name_;
    float length_ = 0;
    unsigned buffer_ = 0;
};

} // namespace corvane
