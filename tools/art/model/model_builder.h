#pragma once

#include "art/core/maker.h"
#include "art/model/model.h"

namespace corvane::art {

/// What a line inherits from the lines above it.
struct Brush {
    int node = kNoNode;
    Mat4 matrix{1}; ///< From the line's space to the node's.
    Color color = kWhite;
    std::string material;
    std::string bone;
};

/// Adds shapes, `group`, `mirror`, `node` and `component` lines to a model. A maker with more to say derives from it.
class ModelBuilder {
public:
    ModelBuilder(Model& model, Job& job) : model_(model), job_(job) {}
    virtual ~ModelBuilder() = default;

    /// Adds the lines below `block`.
    void AddChildren(const Statement& block, const Brush& brush);
    void AddLine(const Statement& line, const Brush& brush);
    /// The model's index of the declared `material`; the empty name is plain vertex colour.
    int MaterialIndex(const std::string& name, const Statement& asker);

protected:
    /// Sees every line first; returns true if it has dealt with it.
    virtual bool AddOwnLine(const Statement& line, const Brush& brush);
    /// Receives each shape, painted and placed in the space of the brush's node, and adds it there.
    virtual void AddMesh(Mesh mesh, const Statement& line, const Brush& brush);

    /// The brush after the line's placement, `color`, `mat` and `bone`.
    static Brush Inherit(const Statement& line, Brush brush);
    Model& model() { return model_; }
    Job& job() { return job_; }

private:
    void AddShape(Mesh mesh, const Statement& line, const Brush& brush);
    void AddMirror(const Statement& line, const Brush& brush);
    void AddNode(const Statement& line, Brush brush);

    Model& model_;
    Job& job_;
};

/// A model with one root, named `rootName`, that holds the lines below `block`.
Model BuildModel(const Statement& block, std::string rootName, Job& job);

} // namespace corvane::art
