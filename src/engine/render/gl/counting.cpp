#include "engine/render/gl/counting.h"

namespace corvane::gl {
namespace {

constexpr std::uint32_t kIndicesPerTriangle = 3;

} // namespace

void DrawCounter::Begin(FrameCounts::Tally& tally, std::uint32_t indices) {
    ++tally.draws;
    tally.triangles += indices / kIndicesPerTriangle;
#ifdef GL_SAMPLES_PASSED
    if (queries_.size() == waiting_.size())
        queries_.emplace_back();
    glBeginQuery(GL_SAMPLES_PASSED, queries_[waiting_.size()].id());
    waiting_.push_back({&tally, indices / kIndicesPerTriangle});
#endif
}

void DrawCounter::End() {
#ifdef GL_SAMPLES_PASSED
    glEndQuery(GL_SAMPLES_PASSED);
#endif
}

void DrawCounter::Collect() {
    for (std::size_t index = 0; index < waiting_.size(); ++index) {
        GLuint samples = 0;
        glGetQueryObjectuiv(queries_[index].id(), GL_QUERY_RESULT, &samples);
        waiting_[index].tally->samples += samples;
        if (samples == 0)
            waiting_[index].tally->unseenTriangles += waiting_[index].triangles;
    }
    waiting_.clear();
}

} // namespace corvane::gl
