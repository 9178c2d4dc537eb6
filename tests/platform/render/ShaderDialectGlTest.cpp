// Every shader of the renderer, compiled and linked as the browser's WebGL2 (OpenGL ES 3.0)
// compiles it: with the ES prelude, in an ES 3.0 context Mesa gives through EGL without any
// display. ES is stricter than desktop GLSL (no implicit int-to-float conversion, precision
// rules, fewer built-ins), so a shader that only the desktop accepts fails here.
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ShaderPrelude.h"
#include "platform/render/ShaderProgram.h"

namespace ab {
namespace {

// A surfaceless OpenGL ES 3.0 context, current while it lives; ok() false when the machine
// has no EGL that offers one.
class EsContext {
public:
    EsContext() {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
            display_ =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
            why_ = "no surfaceless EGL display";
            return;
        }
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_DONT_CARE, EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglBindAPI(EGL_OPENGL_ES_API) ||
            !eglChooseConfig(display_, configAttributes, &config, 1, &count) || count == 0) {
            why_ = "no OpenGL ES 3 configuration";
            return;
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION,
                                            0, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        if (context_ == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            why_ = "no OpenGL ES 3.0 context";
            return;
        }
        ok_ = true;
    }
    ~EsContext() {
        if (display_ == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        // The display stays initialised: Mesa keeps its driver loaded until the process ends.
    }
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool ok_ = false;
    std::string why_;
};

class EsShaders : public testing::Test {
protected:
    void SetUp() override {
        if (!es_.ok()) GTEST_SKIP() << es_.why();
        // The driver must really be speaking ES, or the test proves nothing.
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        ASSERT_NE(version, nullptr);
        ASSERT_EQ(std::string(version).rfind("OpenGL ES 3", 0), 0u) << version;
    }
    EsContext es_;
};

TEST_F(EsShaders, TheSceneShaderAndEveryVariantBuildAsOpenGlEs3) {
    ShaderProgram whole;
    std::string error;
    EXPECT_TRUE(
        whole.Build(SceneShaders::kVertex, SceneShaders::kFragment, &error, ShaderDialect::Es300))
        << error;
    // Every shading kind with every pattern, with and without a highlight and fog: a superset
    // of the variants the renderer builds.
    for (int shading = 0; shading < kShadingKinds; ++shading)
        for (int pattern = 0; pattern < kPatternKinds; ++pattern)
            for (bool highlight : {false, true})
                for (bool fog : {false, true}) {
                    const std::string fragment =
                        SceneShaders::FragmentVariant(shading, pattern, highlight, fog);
                    ShaderProgram p;
                    error.clear();
                    EXPECT_TRUE(p.Build(SceneShaders::kVertex, fragment.c_str(), &error,
                                        ShaderDialect::Es300))
                        << "shading " << shading << " pattern " << pattern << " highlight "
                        << highlight << " fog " << fog << ": " << error;
                }
}

// The scaled scene's target under ES rules: a multisampled colour and depth buffer resolved into
// a texture of the same size (colour only), then scaled up over another framebuffer.
TEST_F(EsShaders, TheSceneTargetDrawsResolvesAndScalesUpUnderOpenGlEs3) {
    SceneTarget target;
    std::string error;
    ASSERT_TRUE(target.Init(&error, ShaderDialect::Es300)) << error;
    GLuint screen = 0,
           screenTexture = 0;  // stands in for the window: a surfaceless context has none
    glGenTextures(1, &screenTexture);
    glBindTexture(GL_TEXTURE_2D, screenTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 128, 72, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &screen);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenTexture, 0);
    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        ASSERT_TRUE(target.Bind(64, 36, samples));
        EXPECT_EQ(target.samples() > 0, samples > 0);
        glClearColor(0.f, 1.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        target.Present(screen, 128, 72);
        std::vector<std::uint8_t> pixels(128 * 72 * 4);
        glReadPixels(0, 0, 128, 72, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        int green = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            green += pixels[i] == 0 && pixels[i + 1] == 255 && pixels[i + 2] == 0;
        EXPECT_EQ(green, 128 * 72);
    }
    target.Release();
    glDeleteFramebuffers(1, &screen);
    glDeleteTextures(1, &screenTexture);
}

TEST_F(EsShaders, ADesktopOnlyShaderIsRefusedWithTheDriversReason) {
    // An implicit int-to-float conversion: desktop GLSL takes it, ES does not. Proves the
    // context checks what a phone checks.
    const char* vertex = "void main() { gl_Position = vec4(0.0); }\n";
    const char* fragment = "out vec4 o;\nvoid main() { float x = 1; o = vec4(x); }\n";
    ShaderProgram p;
    std::string error;
    EXPECT_FALSE(p.Build(vertex, fragment, &error, ShaderDialect::Es300));
    EXPECT_NE(error.find("fragment shader"), std::string::npos) << error;
}

}  // namespace
}  // namespace ab
