#include "engine/render/gl/counting.h"

#include "engine/render/gl/gl.h"

#include <vector>

namespace corvane::gl {
namespace {

constexpr std::uint32_t kIndicesPerTriangle = 3;

struct Counted {
    GLuint query = 0;
    FrameCounts::Tally* tally = nullptr;
};

/// Queries are made once and used again; counting is for benchmarks, which end with the program.
std::vector<GLuint> spareQueries;
std::vector<Counted> waiting;

} // namespace

void BeginCounting(FrameCounts::Tally& tally, std::uint32_t indices) {
    ++tally.draws;
    tally.triangles += indices / kIndicesPerTriangle;
#ifdef GL_SAMPLES_PASSED
    if (spareQueries.empty()) {
        GLuint query = 0;
        glGenQueries(1, &query);
        spareQueries.push_back(query);
    }
    waiting.push_back({spareQueries.back(), &tally});
    spareQueries.pop_back();
    glBeginQuery(GL_SAMPLES_PASSED, waiting.back().query);
#endif
}

void EndCounting() {
#ifdef GL_SAMPLES_PASSED
    glEndQuery(GL_SAMPLES_PASSED);
#endif
}

void CollectCounts() {
    for (const Counted& counted : waiting) {
        GLuint samples = 0;
        glGetQueryObjectuiv(counted.query, GL_QUERY_RESULT, &samples);
        counted.tally->samples += samples;
        spareQueries.push_back(counted.query);
    }
    waiting.clear();
}

} // namespace corvane::gl
