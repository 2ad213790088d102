/*
 * Tallies draws, triangles and vertices at once, and pixels and shaded vertices through OpenGL
 * queries read later. `Begin` and `End` enclose each draw, since two queries of one target cannot
 * be active together. `Collect` then adds the results to the tallies, which must still exist by
 * then.
 */
#include "engine/render/gl/counting.h"

#include <algorithm>
#include <string_view>

namespace corvane::gl {
namespace {

constexpr std::uint32_t kIndicesPerTriangle = 3;

#ifdef GL_VERTEX_SHADER_INVOCATIONS_ARB
bool CountsShadedVertices() {
    // The extension list is walked once, at the first call, which needs a current OpenGL context.
    static const bool counts = [] {
        GLint extensions = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
        for (GLint index = 0; index < extensions; ++index) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
            if (name && std::string_view{name} == "GL_ARB_pipeline_statistics_query")
                return true;
        }
        return false;
    }();
    return counts;
}
#endif

} // namespace

std::uint32_t DistinctVertices(std::span<const std::uint32_t> indices) {
    // Sorts a copy so that repeats lie side by side: 0 1 2 2 1 3 becomes 0 1 1 2 2 3, which counts
    // as 4.
    std::vector<std::uint32_t> sorted(indices.begin(), indices.end());
    std::ranges::sort(sorted);
    return static_cast<std::uint32_t>(std::ranges::distance(sorted.begin(), std::ranges::unique(sorted).begin()));
}

void DrawCounter::Begin(FrameCounts::Tally& tally, std::uint32_t indices, std::uint32_t vertices) {
    ++tally.draws;
    tally.triangles += indices / kIndicesPerTriangle;
    tally.vertices += vertices;
#ifdef GL_SAMPLES_PASSED
    // Query n belongs to waiting draw n, so the entry is pushed only after both queries have
    // begun. The pool grows only when every query is taken.
    if (queries_.size() == waiting_.size())
        queries_.emplace_back();
    glBeginQuery(GL_SAMPLES_PASSED, queries_[waiting_.size()].id());
#ifdef GL_VERTEX_SHADER_INVOCATIONS_ARB
    if (CountsShadedVertices()) {
        if (shadedQueries_.size() == waiting_.size())
            shadedQueries_.emplace_back();
        glBeginQuery(GL_VERTEX_SHADER_INVOCATIONS_ARB, shadedQueries_[waiting_.size()].id());
    }
#endif
    waiting_.push_back({&tally, indices / kIndicesPerTriangle});
#endif
}

void DrawCounter::End() {
#ifdef GL_SAMPLES_PASSED
    glEndQuery(GL_SAMPLES_PASSED);
#endif
#ifdef GL_VERTEX_SHADER_INVOCATIONS_ARB
    if (CountsShadedVertices())
        glEndQuery(GL_VERTEX_SHADER_INVOCATIONS_ARB);
#endif
}

void DrawCounter::Collect() {
    for (std::size_t index = 0; index < waiting_.size(); ++index) {
        GLuint samples = 0;
        // Waits until the graphics card has finished the draw, which is why results are not read
        // in `End`.
        glGetQueryObjectuiv(queries_[index].id(), GL_QUERY_RESULT, &samples);
        waiting_[index].tally->samples += samples;
        if (samples == 0)
            waiting_[index].tally->unseenTriangles += waiting_[index].triangles;
#ifdef GL_VERTEX_SHADER_INVOCATIONS_ARB
        if (CountsShadedVertices()) {
            GLuint shaded = 0;
            glGetQueryObjectuiv(shadedQueries_[index].id(), GL_QUERY_RESULT, &shaded);
            waiting_[index].tally->shadedVertices += shaded;
        }
#endif
    }
    // The queries themselves stay, for the next draws to reuse from the first on.
    waiting_.clear();
}

} // namespace corvane::gl
