/*
 * Manages an offscreen picture, with or without samples and depth, whose storage follows the form
 * last asked for. `Begin` compares that form with `form_` and rebuilds only on a difference, then
 * drawing goes to the sampled framebuffer or straight to the texture's. `Finish` resolves samples
 * into the texture, while `ResolveInto` sends them to a framebuffer of the caller's.
 */
#include "engine/render/gl/render_target.h"

namespace corvane::gl {

void RenderTarget::Begin(glm::ivec2 size, Depth depth, int samples, Resolve resolve) {
    // Without samples `resolve` has no meaning, so it is set to one value and cannot cause a
    // rebuild.
    if (const Form wanted{size, depth, samples, samples > 0 ? resolve : Resolve::IntoTexture}; wanted != form_) {
        if (Form{size, depth, samples, form_.resolve} == form_) {
            SetResolve(wanted.resolve);
        } else {
            *this = RenderTarget{};
            // The assignment above swaps in fresh objects and deletes the old ones, so texture
            // names fetched earlier are no longer valid.
            form_ = wanted;
            Rebuild();
        }
    }
    // Needed even after a rebuild, which may leave another framebuffer bound. Nothing is cleared
    // here.
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? sampledFramebuffer_.id() : framebuffer_.id());
    glViewport(0, 0, size.x, size.y);
}

GLuint RenderTarget::Finish() {
    if (!HasTexture())
        return 0;
    if (form_.samples > 0)
        ResolveInto(framebuffer_.id());
    return color_.id();
}

GLuint RenderTarget::FinishIntoTexture() {
    if (!HasTexture())
        SetResolve(Resolve::IntoTexture);
    return Finish();
}

void RenderTarget::ResolveInto(GLuint framebuffer) const {
    const glm::ivec2 size = form_.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination rectangles are equal because resolving samples cannot scale. Depth is
    // not copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::size_t RenderTarget::bytes() const {
    constexpr std::size_t kBytesPerPixel = 4;
    // Colour, and depth where there is one, for each sample; without samples, for the texture itself.
    const std::size_t perSample = form_.depth == Depth::With ? 2 : 1;
    const std::size_t planes =
        form_.samples > 0 ? static_cast<std::size_t>(form_.samples) * perSample + (HasTexture() ? 1 : 0) : perSample;
    // For 1280 by 720 with 4 samples, depth and a texture: 4 * 2 + 1 = 9 planes, 33177600 bytes.
    return planes * kBytesPerPixel * static_cast<std::size_t>(form_.size.x) * static_cast<std::size_t>(form_.size.y);
}

void RenderTarget::SetResolve(Resolve resolve) {
    // The samples are kept; only the texture is made or let go.
    form_.resolve = resolve;
    if (HasTexture()) {
        MakeTexture();
    } else {
        color_ = TextureHandle{};
        framebuffer_ = FramebufferHandle{};
    }
}

void RenderTarget::Release() {
    // An empty target is left alone, which spares making and deleting a set of objects.
    if (form_ != Form{})
        *this = RenderTarget{};
}

void RenderTarget::MakeTexture() const {
    BindTexture(Unit::First, color_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, form_.size.x, form_.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only one level the texture would be
    // incomplete.
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    BindTexture(Unit::First, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
}

void RenderTarget::Rebuild() {
    if (HasTexture())
        MakeTexture();
    if (form_.samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_.id());
        AttachStorage(sampledColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth joins the framebuffer bound last: the sampled one if there are samples, otherwise the
    // one `MakeTexture` left bound. The order of these steps matters.
    if (form_.depth == Depth::With)
        AttachStorage(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::AttachStorage(const RenderbufferHandle& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    // A count of 0 gives ordinary storage without samples.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, form_.samples, format, form_.size.x, form_.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

} // namespace corvane::gl
