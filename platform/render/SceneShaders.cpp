/*
 * Holds the GLSL text for drawing the scene and for scaling a finished scene image up, and
 * assembles specialised versions of the scene's fragment shader. One vertex shader feeds both the
 * general fragment shader and its variants, so it writes outputs for both. FragmentVariant puts
 * defines in front of the common fragment source, and the preprocessor then fixes choices that the
 * general shader makes from per-instance values and uniforms. The numbers for shading and pattern
 * kinds must therefore agree between the instance data, the defines and the branches in the GLSL.
 */
#include "platform/render/SceneShaders.h"

namespace ab {

// The model matrix arrives as four columns in locations 2 to 5. Dividing the normal by the squared
// column lengths turns scale into inverse scale: a column of length 2 contributes 2 / 4 = 0.5, and
// the 1e-8 floor avoids dividing by zero for a flattened axis. vNormal is not unit length, so
// readers normalise it or use tests that ignore length. uLightDir is the way light travels, hence
// the minus sign. Ambient is all sky for a normal pointing up, all ground pointing down, and half
// of each when level.
const char* const SceneShaders::kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
layout(location = 8) in vec4 iPattern;
layout(location = 9) in vec4 iParams;

uniform mat4 uViewProjection;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
// Light per vertex, for the fragment shader variants that light per vertex (the others do not
// read these, so the linker drops them).
out vec3 vLight;  // ambient and sun, to multiply the surface colour by

out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
// Per-instance values are flat: the same at every vertex, so not worth interpolating.
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec4 vPattern;
flat out vec4 vParams;  // as iParams, but x is the pattern cells per world unit

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Scaled parts: the inverse-transpose of rotation * scale is rotation * scale^-1.
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-8)));
    vWorld = world.xyz;
    vLocal = aPosition;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vPattern = iPattern;
    // The pattern's scale as its reciprocal, so a pixel multiplies instead of dividing.
    vParams = vec4(1.0 / max(iParams.x, 1e-3), iParams.yzw);
    gl_Position = uViewProjection * world;
    vec3 n = normalize(vNormal);
    float ndl = max(dot(n, -uLightDir), 0.0);
    vLight = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uLightColor * ndl;
}
)";

// The vertex number alone gives the position: vertex 1 yields x = 4 - 1 = 3, vertex 2 yields y =
// 3. vUv then runs from 0 to 2 over the triangle, and from 0 to 1 over the part inside the clip
// square, so the image fills the framebuffer exactly. Draw it with three vertices starting at 0.
const char* const SceneShaders::kUpscaleVertex = R"(
out vec2 vUv;

void main() {
    // Vertices 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle that covers the clip square.
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Alpha is written as 1, so whatever alpha blending left in the scene image does not reach the
// destination. The smoothing comes from the texture's linear filter, set in SceneTarget::Make.
const char* const SceneShaders::kUpscaleFragment = R"(
uniform sampler2D uScene;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

// Kinds arrive as floats, so adding 0.5 before the cast recovers the integer. A shadow disc
// returns before lighting and fog. Otherwise the order is pattern, light, emission, fog, so
// glowing surfaces fade with distance too: fog from 20 to 60 gives uFog.y = 1/40, and a point 40
// away is half fog. Patterns lie on the xz plane unless the normal leans over 60 degrees from
// vertical. Their detail is full while uv changes by up to 1/6 per pixel and gone at 1/3. The step
// on the sun term keeps highlights off faces turned away from it.
const char* const SceneShaders::kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec4 vPattern;
flat in vec4 vParams;

uniform vec3 uLightDir;      // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFog;           // start, 1 / (end - start) (0: no fog)
#ifdef VERTEX_LIGHTING
in vec3 vLight;
#endif

out vec4 oColor;

// An integer hash of a cell: well spread, without the sine hash's visible rows.
float Hash(vec2 cell) {
    uvec2 q = uvec2(ivec2(cell) + ivec2(65536));
    uint h = (q.x * 1597334677u) ^ (q.y * 3812015801u);
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return float(h >> 8) / 16777216.0;
}

// x^40 by squaring: a software rasteriser's pow is an exp2 of a log2, several times dearer.
float Power40(float x) {
    float x2 = x * x;
    float x4 = x2 * x2;
    float x8 = x4 * x4;
    float x32 = x8 * x8;
    x32 *= x32;
    return x32 * x8;
}

// `n` is the surface normal at any length (the tests below do not depend on it).
vec3 Pattern(vec3 base, vec3 n) {
#ifdef FIXED_PATTERN
    const int kind = FIXED_PATTERN;
#else
    int kind = int(vPattern.w + 0.5);
#endif
    if (kind == 0) return base;
    bool vertical = 4.0 * n.y * n.y < dot(n, n);  // |n.y| < 0.5 |n|
    vec2 uv = !vertical ? vWorld.xz : (abs(n.x) > abs(n.z) ? vWorld.zy : vWorld.xy);
    uv *= vParams.x;
    vec3 pc = vPattern.rgb;
    // Far away, where a cell shrinks below a few pixels, patterns fade to their average tone
    // instead of shimmering.
    float detail = clamp(2.0 - length(fwidth(uv)) * 6.0, 0.0, 1.0);
    if (kind == 1) {  // grid; bricks on walls
        if (vertical) {
            uv.y *= 2.0;
            if (mod(floor(uv.y), 2.0) > 0.5) uv.x += 0.5;
        }
        vec2 f = fract(uv);
        float edge = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));
        float line = 1.0 - smoothstep(0.025, 0.06, edge);
        return mix(base, pc, mix(0.12, line, detail));
    }
    if (kind == 2) {  // checker, each tile slightly varied
        float c = mod(floor(uv.x) + floor(uv.y), 2.0);
        float v = 0.94 + 0.12 * Hash(floor(uv));
        return mix(base, pc, mix(0.5, c, detail)) * mix(1.0, v, detail);
    }
    if (kind == 3) {  // stripes
        float b = 0.5 + 0.5 * sin(uv.x * 6.2832 + sin(uv.y * 1.7) * 1.5);
        return mix(base, pc, mix(0.3, smoothstep(0.55, 0.9, b), detail));
    }
    if (kind == 4) {  // speckle: sparse soft dots
        vec2 cell = floor(uv * 3.0);
        vec2 inCell = fract(uv * 3.0) - 0.5;
        float h = Hash(cell);
        float radius = 0.2 + 0.25 * fract(h * 7.0);
        float dot = (1.0 - smoothstep(radius * 0.5, radius, length(inCell))) * step(0.82, h);
        return mix(base, pc, mix(0.15, dot * 0.8, clamp(detail * 1.5 - 0.5, 0.0, 1.0)));
    }
    return base;
}

void main() {
#ifdef FIXED_SHADING
    const int shading = FIXED_SHADING;
#else
    int shading = int(vParams.y + 0.5);
#endif
    if (shading == 2) {  // soft shadow disc on a unit plane
        float r = length(vLocal.xz) * 2.0;
        oColor = vec4(0.0, 0.0, 0.0, vColor.a * (1.0 - smoothstep(0.2, 1.0, r)));
        return;
    }
#ifdef VERTEX_LIGHTING
    // Sun and ambient light per vertex (back faces are culled). The rim and the highlight follow
    // the view direction, which turns across a large face: per pixel, so neighbouring faces of
    // different sizes meet without a seam.
    vec3 toEye = uCameraPos - vWorld;
#if FIXED_HIGHLIGHT == 1
    vec3 n = normalize(vNormal);
    vec3 V = normalize(toEye);
    float facing = dot(n, V);
    vec3 L = -uLightDir;
    vec3 H = normalize(L + V);
    vec3 shine = uLightColor *
                 (vParams.z * Power40(max(dot(n, H), 0.0)) * step(0.0001, max(dot(n, L), 0.0)));
#else
    // One reciprocal square root normalises both the normal and the view.
    float facing = dot(vNormal, toEye) * inversesqrt(dot(vNormal, vNormal) * dot(toEye, toEye));
    vec3 shine = vec3(0.0);
#endif
    float edge = 1.0 - max(facing, 0.0);
    vec3 rgb = Pattern(vColor.rgb, vNormal) * vLight + shine;
    rgb += uSkyAmbient * (edge * edge * edge * 0.2);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 base = Pattern(vColor.rgb, n);
    vec3 rgb = base;
    if (shading == 0) {
        vec3 L = -uLightDir;
        float ndl = max(dot(n, L), 0.0);
        vec3 V = normalize(uCameraPos - vWorld);
        vec3 H = normalize(L + V);
        float highlight = vParams.z * Power40(max(dot(n, H), 0.0)) * step(0.0001, ndl);
        float edge = 1.0 - max(dot(n, V), 0.0);
        float rim = edge * edge * edge * 0.2;
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        rgb = base * (ambient + uLightColor * ndl) + uLightColor * highlight + uSkyAmbient * rim;
    }
#endif
    rgb += vEmission;
#if !defined(FIXED_FOG) || FIXED_FOG == 1
    if (uFog.y > 0.0) {
        float d = length(uCameraPos - vWorld);
        rgb = mix(rgb, uFogColor, clamp((d - uFog.x) * uFog.y, 0.0, 1.0));
    }
#endif
    oColor = vec4(rgb, vColor.a);
}
)";

namespace {

// The VERTEX_LIGHTING branch does not check the shading kind, so defining it for an unlit surface
// would light that surface. The 0 here is the same lit kind that the fragment shader compares
// with.
bool LitPerVertex(int shading) {
    return shading == 0;
}

}  // namespace

// The defines must come before the source that tests them, each on its own line. For example, (0,
// 2, false, true) gives a lit checker without highlight but with fog, lit per vertex. The
// arguments must match the instances drawn: with `highlight` false, a lit instance's specular
// strength is ignored.
std::string SceneShaders::FragmentVariant(int shading, int pattern, bool highlight, bool fog) {
    std::string defines = "#define FIXED_SHADING " + std::to_string(shading) + "\n";
    defines += "#define FIXED_PATTERN " + std::to_string(pattern) + "\n";
    defines += std::string("#define FIXED_HIGHLIGHT ") + (highlight ? "1" : "0") + "\n";
    // The 0 is written out because a missing FIXED_FOG means something else: the shader then keeps
    // its fog code and decides from uFog at run time.
    defines += std::string("#define FIXED_FOG ") + (fog ? "1" : "0") + "\n";
    if (LitPerVertex(shading)) defines += "#define VERTEX_LIGHTING\n";
    return defines + kFragment;
}

}  // namespace ab
