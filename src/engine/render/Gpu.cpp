/*
 * Draws runs of textured quads through GL from one shared vertex buffer, a fixed index buffer and
 * one linked program per Program value. The constructor builds the programs and the indices once.
 * After that, beginPass must come before the draws of a pass: it uploads the pass's quads and
 * works out the projection, and draw then reaches its run by moving the attribute pointers. Names
 * queued by deleteTextureLater pile up until the next beginPass frees them.
 */
#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/render/GlSurface.h"

namespace engine {
namespace {

enum Attribute : GLuint { PositionAttribute, ColorAttribute, TexCoordAttribute };

constexpr int CornersPerQuad = 4;
/// A quad's corners as two triangles: top-left, bottom-left, top-right, then bottom-right, top-right, bottom-left.
constexpr std::array<int, 6> QuadTriangles = {0, 1, 2, 3, 2, 1};

constexpr const char* VertexShader = R"(
attribute vec3 position;
attribute vec4 color;
attribute vec2 texCoord;
uniform vec4 projection;
varying vec4 tint;
varying vec3 texCoordAndRate;
void main() {
    gl_Position = vec4(position.xy * projection.xy + projection.zw, 0.0, 1.0);
    tint = color;
    texCoordAndRate = vec3(texCoord, position.z);
})";

// The bias holds on to the larger mipmap up to Gpu::MaxFullSizeReduction, so a level is never stretched.
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec4 tint;
varying vec3 texCoordAndRate;
void main() {{
    vec4 texel = texture2D(picture, texCoordAndRate.xy, -0.4);
    {}
}})";

/// In the order of Program.
constexpr std::array FragmentBodies = {
    "gl_FragColor = texel * tint;",
    "vec4 c = texel * tint; gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);",
    "gl_FragColor = vec4(mix(texel.rgb * tint.a, tint.rgb * texel.a, texCoordAndRate.z), tint.a * texel.a);",
};
// draw picks a program by the value of Program, so a new value needs its body at the same place in
// this list.
static_assert(FragmentBodies.size() == ProgramCount);

// Compile errors are not asked for here: a shader that failed to compile makes the link fail, and
// linkProgram reports that. The deleted shader lives on while it is attached to the program.
void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fmt::format(FragmentShader, fragmentBody).c_str());
    // Locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(program, PositionAttribute, "position");
    glBindAttribLocation(program, ColorAttribute, "color");
    glBindAttribLocation(program, TexCoordAttribute, "texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw GlError(fmt::format("The graphics driver rejects a drawing program ({})", reason.data()));
    }
    return program;
}

// Quad n owns the vertices 4n to 4n + 3. Quad 1 gives 4, 5, 6, 7, 6, 5, and the last quad, 16383,
// reaches vertex 65535, the largest value that 16 bits hold.
std::vector<GLushort> makeQuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < Gpu::MaxQuadsPerCall; ++quad) {
        for (const int corner : QuadTriangles) {
            indices.push_back(quad * CornersPerQuad + corner);
        }
    }
    return indices;
}

// Premultiplied colour already holds its alpha, hence the source factor one; the other two blends
// multiply by it here.
void applyBlend(Blend blend) {
    const GLenum source = blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
    const GLenum destination = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Coverage adds up the same way under every blend, so a captured picture has no holes.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Moves the start of the vertices, because the indices begin at 0 in every call. This lets a pass
// hold more than MaxQuadsPerCall quads. The offsets count from the start of the buffer bound to
// GL_ARRAY_BUFFER.
void pointAttributesAt(size_t firstQuad) {
    const auto at = [&](size_t member) { return reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + member); };
    glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
}

}  // namespace

Gpu& Gpu::getInstance() {
    static Gpu* const instance = new Gpu;
    return *instance;
}

Gpu::Gpu() : white_(Texture::make(Image({1, 1}, {255, 255, 255, 255}), Texture::Filter::Linear)) {
    GlSurface::require();
    for (size_t i = 0; i < programs_.size(); ++i) {
        const GLuint name = linkProgram(FragmentBodies[i]);
        programs_[i] = {name, glGetUniformLocation(name, "projection")};
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const auto indices = makeQuadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Gpu::beginPass(std::span<const Quad> quads, const Rect& area) {
    glDeleteTextures(deadTextures_.size(), deadTextures_.data());
    deadTextures_.clear();

    // Clip space runs from -1 to 1, hence the 2. An area with x 100 and width 200 gives scale 0.01
    // and offset -2, which takes world x 100 to -1 and 300 to 1.
    const float scaleX = 2 / area.width;
    const float scaleY = 2 / area.height;
    projection_ = {scaleX, scaleY, -1 - area.x * scaleX, -1 - area.y * scaleY};

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
    for (const Attribute attribute : {PositionAttribute, ColorAttribute, TexCoordAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    glEnable(GL_BLEND);
}

// Sets program, texture, blend and pointers anew in each call, but relies on the buffers, the
// enabled attributes and GL_BLEND as beginPass left them. A custom command between two draws must
// leave those as they were.
void Gpu::draw(const Material& material, size_t firstQuad, size_t quadCount, bool reduced) {
    const LinkedProgram& program = programs_[static_cast<size_t>(material.program)];
    glUseProgram(program.name);
    glUniform4fv(program.projection, 1, projection_.data());
    (material.texture ? material.texture : white_.get())->bind(reduced);
    applyBlend(material.blend);
    pointAttributesAt(firstQuad);
    glDrawElements(GL_TRIANGLES, quadCount * QuadTriangles.size(), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
