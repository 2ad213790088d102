/*
 * Turns a .glb model into a tree of objects and registers itself as the loader for that extension.
 * Making the template parses each node's extras once and hands some keys down from parent to
 * child; Build then runs as often as wanted over the same shared model. Build goes over the nodes
 * three times, for objects, for renderers and for described components, since each pass relies on
 * the one before being complete.
 */
#include "engine/core/template.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace corvane {
namespace {

/// A model file as a template: one object a node.
class ModelTemplate final : public Template {
public:
    explicit ModelTemplate(std::shared_ptr<const Model> model) : model_(std::move(model)) {
        for (const ModelNode& node : model_->nodes) {
            Data extras = Data::Parse(node.extras).value_or(Data{});
            // Parents come before their children, so the parent's entry is already finished and
            // holds what it inherited itself. A "layer" set on the root thus reaches a grandchild
            // through a child that says nothing of it.
            if (node.parent >= 0)
                Inherit(*extras_[node.parent], extras);
            extras_.push_back(std::make_shared<const Data>(std::move(extras)));
        }
    }

    static std::unique_ptr<Template> Read(const Resources::File& file) {
        std::shared_ptr<const Model> model = Model::Load(file.path);
        return model ? std::make_unique<ModelTemplate>(std::move(model)) : nullptr;
    }

    void Build(Object& root) const override {
        std::vector<Object*> objects;
        objects.reserve(model_->nodes.size());
        for (const ModelNode& node : model_->nodes) {
            // The first node takes over the object handed in, whose name is left as it is. For the
            // others a parent's lower index means that its object is already in the list.
            Object& object = node.parent < 0 ? root : Object::Create(node.name, objects[node.parent]);
            object.SetLocalTransform(node.position, node.rotation, node.scale);
            objects.push_back(&object);
        }
        // Only now does every bone exist, and every renderer before the components that look for one.
        for (std::size_t index = 0; index < objects.size(); ++index) {
            if (const auto& mesh = model_->nodes[index].mesh)
                AddRenderer(*objects[index], mesh, *extras_[index], root);
        }
        for (std::size_t index = 0; index < objects.size(); ++index) {
            if (extras_[index]->isRecord())
                BuildFromDescription(*objects[index], extras_[index]);
        }
    }

private:
    static void Inherit(const Data& parent, Data& extras) {
        for (const std::string_view key : {"layer", "static", "castShadows"}) {
            // A key the node sets itself wins over the parent's, even when it is set to false.
            if (parent.Has(key) && !extras.Has(key))
                extras.Set(key, parent[key]);
        }
    }

    static void AddRenderer(Object& object, const std::shared_ptr<const Mesh>& mesh, const Data& extras, Object& root) {
        SkinnedMeshRenderer* skinned = mesh->joints.empty() ? nullptr : &object.AddComponent<SkinnedMeshRenderer>();
        MeshRenderer& renderer = skinned ? *skinned : object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterials(mesh->materials);
        renderer.SetCastsShadows(extras["castShadows"].AsBool(true));
        renderer.SetEnabled(extras["visible"].AsBool(true));
        if (skinned) {
            // Bones are looked for from the root of the whole model, as they need not lie below
            // the object with the mesh.
            skinned->BindBones(root);
        } else {
            renderer.SetStatic(extras["static"].AsBool());
        }
    }

    std::shared_ptr<const Model> model_;
    // One entry a node, at the same index as in the model's nodes.
    std::vector<std::shared_ptr<const Data>> extras_;
};

[[maybe_unused]] const bool isRegistered = Template::RegisterLoader(".glb", ModelTemplate::Read);

} // namespace
} // namespace corvane
