#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/gfx/page_set.h"
#include "platform/gfx/sdl_events.h"
#include "platform/graphics/draw_backend.h"
#include "platform/input/input_events.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace gfx {
namespace {

/// The OpenGL driver keeps some memory to the end of the process and unloads the code that
/// allocated it, so the leak checker cannot tell it from the program's own. Calls into the
/// driver are made under this guard, which keeps the checker for the program's allocations.
struct TDriverCall {
#if defined(__SANITIZE_ADDRESS__)
  TDriverCall() {
    __lsan_disable();
  }
  ~TDriverCall() {
    __lsan_enable();
  }
#else
  // Not empty-bodied defaults, so that a guard is a used variable in every build.
  TDriverCall() {}   // NOLINT(modernize-use-equals-default)
  ~TDriverCall() {}  // NOLINT(modernize-use-equals-default)
#endif
  TDriverCall(const TDriverCall&) = delete;
  TDriverCall& operator=(const TDriverCall&) = delete;
};

constexpr int kMaxQuads = 16384;
constexpr TPageKind kKinds[kPageKinds] = {TPageKind::Flat, TPageKind::Mipmapped};

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec4 aMode;
layout(location = 4) in uvec4 aBounds;
uniform vec2 uScreen;
out vec2 vTexel;
out vec4 vColor;
flat out uvec4 vMode;
flat out vec4 vBounds;
void main() {
  vec2 p = aPosition / uScreen * 2.0 - 1.0;
  gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
  vTexel = aTexel;
  vColor = aColor;
  vMode = aMode;
  vBounds = vec4(aBounds);
}
)";

// The pages hold premultiplied colour. Alpha and light blending share one blend function:
// light writes an alpha of 0, so nothing behind is taken away. Mask and solid write alpha 1,
// which replaces. Only shade multiplies and needs a function of its own.
// Both arrays are read and the tile's kind picks one, so that pictures on pages of both kinds
// are drawn in one batch, in the order given.
const char* const kFragmentShader = R"(#version 330 core
uniform sampler2DArray uFlatPages;
uniform sampler2DArray uMipPages;
uniform float uPageSize;
in vec2 vTexel;
in vec4 vColor;
flat in uvec4 vMode;
flat in vec4 vBounds;
layout(location = 0) out vec4 outColor;
void main() {
  vec2 dx = dFdx(vTexel);
  vec2 dy = dFdy(vTexel);
  float lod = 0.0;
  if (vMode.z == 2u) lod = clamp(0.5 * log2(max(dot(dx, dx), dot(dy, dy))), 0.0, 2.0);
  vec2 t;
  if (vMode.z == 0u) {
    t = clamp(floor(vTexel), vBounds.xy, vBounds.zw - 1.0) + 0.5;
  } else {
    t = clamp(vTexel, vBounds.xy + 0.5, vBounds.zw - 0.5);
  }
  vec3 at = vec3(t / uPageSize, float(vMode.x));
  vec4 onFlat = textureLod(uFlatPages, at, 0.0);
  vec4 onMip = textureLod(uMipPages, at, lod);
  vec4 tex = vMode.w == 1u ? onMip : onFlat;
  vec3 straight = tex.a > 0.0 ? tex.rgb / tex.a : vec3(0.0);
  uint blend = vMode.y;
  if (blend == 1u) {
    if (tex.a < 0.5) discard;
    outColor = vec4(straight * vColor.rgb, 1.0);
  } else if (blend == 2u) {
    outColor = vec4(straight * vColor.rgb, 1.0);
  } else if (blend == 5u) {
    outColor = vec4(mix(vec3(1.0), straight * vColor.rgb, tex.a * vColor.a), 1.0);
  } else {
    vec4 c = tex * vec4(vColor.rgb, 1.0) * vColor.a;
    outColor = blend == 4u ? vec4(c.rgb, 0.0) : c;
  }
}
)";

GLuint Compile(GLenum kind, const char* source, std::string& log) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    log = text;
  }
  return shader;
}

/// OpenGL 3.3 core through SDL: one window (or the full screen, or an offscreen surface), one
/// context, a texture array that mirrors the pages of each kind, and one stream buffer of quads.
class TOpenGLBackend : public TDrawBackend {
 public:
  ~TOpenGLBackend() override {
    CloseMode();
    const TDriverCall guard;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool OpenMode(int width, int height, bool fullScreen, int& outWidth, int& outHeight,
                String& cause) override {
    const TDriverCall guard;
    if (!StartVideo(cause)) return false;
    if (fullScreen) {
      // The window is made at the desktop's size too: a window made empty stays so to the
      // driver, whatever the full screen shows.
      SDL_DisplayMode desktop;
      if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
      }
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (window_) {
      // A new window for the new mode, drawn by the same context: every texture and buffer
      // stays as it is.
      SDL_Window* next = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, WindowFlags(fullScreen));
      if (!next || SDL_GL_MakeCurrent(next, context_) != 0) {
        if (next) SDL_DestroyWindow(next);
        cause = String("cannot open a window: ") + SDL_GetError();
        return false;
      }
      SDL_DestroyWindow(window_);
      window_ = next;
      SDL_GL_SetSwapInterval(1);
    } else if (!CreateWindow(width, height, fullScreen, cause)) {
      return false;
    }
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(window_, &width_, &height_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    glViewport(0, 0, width_, height_);
    outWidth = width_;
    outHeight = height_;
    return true;
  }

  void CloseMode() override {
    const TDriverCall guard;
    if (context_) {
      // The pages' pixels live in the texture array alone: they come back to memory before
      // the context that holds them goes.
      if (PagesAlive()) {
        TPageSet& pages = Pages();
        for (const TPageKind kind : kKinds) {
          const int layers = std::min(Array(kind).capacity, pages.PageCount(kind));
          UploadPending(pages, kind, layers);
          ReadBack(pages, kind, layers);
        }
      }
      for (auto& array : arrays_) glDeleteTextures(1, &array.texture);
      glDeleteBuffers(1, &vertexBuffer_);
      glDeleteBuffers(1, &indexBuffer_);
      glDeleteVertexArrays(1, &vertexArray_);
      glDeleteVertexArrays(1, &emptyArray_);
      glDeleteProgram(program_);
      SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    for (auto& array : arrays_) array = {};
  }

  void SetTitle(const String& title) override {
    if (window_) SDL_SetWindowTitle(window_, title.ToUtf8().c_str());
  }

  void SetIcon(const TPixmap& icon) override {
    if (!window_) return;
    // SDL copies the pixels, so the surface may borrow them for the call.
    TPixmap pixels = icon;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels().data(), pixels.Width(), pixels.Height(),
                                           32, pixels.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  void Clear(const TPixelRect& area, float red, float green, float blue) override {
    const TDriverCall guard;
    if (!context_) return;
    Scissor(area);
    glClearColor(red, green, blue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void DrawQuads(TPageSet& pages, const TVertex* vertices, int quads, const TPixelRect& clip,
                 bool shade) override {
    if (!context_ || quads <= 0) return;
    const TDriverCall guard;
    // Only the pages that these quads sample must be in the array now: pages put together
    // meanwhile and not drawn yet wait in memory for a draw or the next fit, so that a screen
    // that loads many pictures at once (the loading list) does not grow the array step by step.
    int drawn[kPageKinds] = {};
    for (int q = 0; q < quads; ++q) {
      const TVertex& corner = vertices[static_cast<std::ptrdiff_t>(q) * 4];
      int& count = drawn[corner.kind];
      count = std::max(count, corner.layer + 1);
    }
    for (const TPageKind kind : kKinds) {
      Upload(pages, kind, drawn[static_cast<int>(kind)]);
    }
    Scissor(clip);
    if (shade) {
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
    } else {
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (int first = 0; first < quads; first += kMaxQuads) {
      const int count = std::min(kMaxQuads, quads - first);
      const auto bytes = static_cast<GLsizeiptr>(sizeof(TVertex)) * 4 * count;
      glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
      glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices + static_cast<std::ptrdiff_t>(first) * 4);
      glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, nullptr);
    }
  }

  void Present() override {
    const TDriverCall guard;
    if (capture_ && context_) {
      auto frame = std::make_shared<TPixmap>(width_, height_);
      ReadPixels({0, 0, width_, height_}, *frame);
      captured_ = frame;
    }
    if (window_) SDL_GL_SwapWindow(window_);
  }

  void FitPages(TPageSet& pages) override {
    if (!context_) return;
    const TDriverCall guard;
    for (const TPageKind kind : kKinds) {
      const int count = pages.PageCount(kind);
      const int capacity = Array(kind).capacity;
      if (capacity < count || capacity > count + SpareRoom(kind))
        Resize(pages, kind, Room(kind, count));
      Upload(pages, kind, count);
    }
  }

  void UploadPages(TPageSet& pages) override {
    if (!context_) return;
    const TDriverCall guard;
    for (const TPageKind kind : kKinds) Upload(pages, kind, pages.PageCount(kind));
  }

  void SetFrameCapture(bool capture) override { capture_ = capture; }
  TPixmapPtr CapturedFrame() const override { return captured_; }

  bool ReadPixels(const TPixelRect& area, TPixmap& into) override {
    if (!context_ || area.width <= 0 || area.height <= 0) return false;
    const TDriverCall guard;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(area.width) * area.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(area.x, height_ - area.y - area.height, area.width, area.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bytes.data());
    for (int y = 0; y < area.height; ++y) {
      const std::uint8_t* row =
          &bytes[static_cast<std::size_t>(area.height - 1 - y) * area.width * 4];
      for (int x = 0; x < area.width; ++x) {
        const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
        into.WritePixel(x, y,
                        0xff000000u | (static_cast<std::uint32_t>(p[0]) << 16) |
                            (static_cast<std::uint32_t>(p[1]) << 8) | p[2]);
      }
    }
    return true;
  }

  bool WantsQuads() const override { return true; }

  void PumpEvents() override {
    const TDriverCall guard;
    if (!videoStarted_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      HandleEvent(event, {width_, height_, windowWidth_, windowHeight_});
    }
  }

  void WarpPointer(int x, int y) override {
    InputEvents::MovePointer(x, y);
    if (window_ && width_ > 0 && height_ > 0) {
      SDL_WarpMouseInWindow(window_, x * windowWidth_ / width_, y * windowHeight_ / height_);
    }
  }

  void SetPointerVisible(bool visible) override {
    if (videoStarted_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  bool DesktopSize(int& width, int& height) override {
    const TDriverCall guard;
    String cause;
    if (!StartVideo(cause)) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
  }

 private:
  static Uint32 WindowFlags(bool fullScreen) {
    return SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  bool StartVideo(String& cause) {
    if (videoStarted_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      cause = String("cannot open a display: ") + SDL_GetError();
      return false;
    }
    videoStarted_ = true;
    return true;
  }

  bool CreateWindow(int width, int height, bool fullScreen, String& cause) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, WindowFlags(fullScreen));
    if (!window_) {
      cause = String("cannot open a window: ") + SDL_GetError();
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || epoxy_gl_version() < 33) {
      cause = String("OpenGL 3.3 is not available: ") +
              (context_ ? String("the driver offers less") : String(SDL_GetError()));
      CloseMode();
      return false;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    return CreateObjects(cause);
  }

  bool CreateObjects(String& cause) {
    std::string log;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, log);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, log);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
      cause = String("the drawing shaders do not build: ") + String(log);
      CloseMode();
      return false;
    }
    glUseProgram(program_);
    // Each kind's array is bound to the texture unit of the kind's number.
    glUniform1i(glGetUniformLocation(program_, "uFlatPages"), 0);
    glUniform1i(glGetUniformLocation(program_, "uMipPages"), 1);
    glUniform1f(glGetUniformLocation(program_, "uPageSize"), static_cast<float>(kPageSize));
    screenUniform_ = glGetUniformLocation(program_, "uScreen");

    glGenVertexArrays(1, &emptyArray_);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(TVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(TVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(TVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(TVertex, red)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, stride,
                           reinterpret_cast<void*>(offsetof(TVertex, layer)));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, stride,
                           reinterpret_cast<void*>(offsetof(TVertex, minU)));

    std::vector<GLuint> indices(static_cast<std::size_t>(kMaxQuads) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(kMaxQuads); ++q) {
      const GLuint corner[6] = {0, 1, 2, 0, 2, 3};
      for (int i = 0; i < 6; ++i) indices[q * 6 + i] = q * 4 + corner[i];
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);

    canCopy_ = epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
    canStore_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
  }

  void Scissor(const TPixelRect& area) {
    glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
    glScissor(area.x, height_ - area.y - area.height, area.width, area.height);
  }

  /// The texture array of one kind of page; no texture while it has no room.
  struct TArray {
    GLuint texture = 0;
    int capacity = 0;
  };

  TArray& Array(TPageKind kind) { return arrays_[static_cast<int>(kind)]; }

  /// Pages of room kept beyond those in use: the pictures first drawn while a screen is shown
  /// (a window's, a dialog's portraits) mostly find room without the array growing, which
  /// copies it while the old one is held too. Pictures drawn mip-mapped are few and small.
  static constexpr int SpareRoom(TPageKind kind) { return kind == TPageKind::Flat ? 2 : 0; }
  /// The room for that many pages in use; none for none.
  static constexpr int Room(TPageKind kind, int pages) {
    return pages > 0 ? pages + SpareRoom(kind) : 0;
  }

  /// Binds a texture as the array of its kind, on that kind's unit.
  static void Bind(TPageKind kind, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(kind));
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  }

  /// Brings the texture array of a kind up to date with the pages that fit in it: a page held
  /// in memory goes up (the rows in use) and is let go of; a page already up gets only the
  /// blocks written since. When the first `needed` pages do not fit, the array grows to hold
  /// every page, and the pages already up come over into the new array. Pages past the
  /// array's room stay in memory.
  void Upload(TPageSet& pages, TPageKind kind, int needed) {
    const int pageCount = pages.PageCount(kind);
    if (std::min(needed, pageCount) > Array(kind).capacity) {
      Resize(pages, kind, Room(kind, pageCount));
    }
    const int layers = std::min(Array(kind).capacity, pageCount);
    if (layers == 0) return;
    Bind(kind, Array(kind).texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (int layer = 0; layer < layers; ++layer) {
      const auto& page = pages.Page(kind, layer);
      if (!page.Held()) continue;
      // The rows below the ones in use hold nothing yet: whatever is placed there later
      // goes up as a block of its own.
      for (int level = 0; level < PageLevels(kind); ++level) {
        const int size = kPageSize >> level;
        const int rows = RowsInUse(page, level);
        if (rows == 0) continue;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, size, rows, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, page.Level(level));
      }
      pages.Release(kind, layer);
    }
    UploadPending(pages, kind, layers);
  }

  /// The rows of a level that the page's shelves reach.
  static int RowsInUse(const TPageSet::TPage& page, int level) {
    return std::min(kPageSize, (page.usedHeight + (1 << level) - 1)) >> level;
  }

  /// Makes a new array of a kind with room for `room` pages (none for no room) and brings over
  /// the layers of the old one that it keeps. The software renderer keeps every level of every
  /// layer of an array in memory, used or not, so the room is the pages in use and a little to
  /// spare: it grows as they are needed (a screen's pictures take their places together as it
  /// is prepared, so that it grows once) and is fitted to them when pictures are given back.
  /// Where the layers kept fill much of the new array, the driver copies them while both
  /// arrays are held, which is quick and holds no more than reading them back would; where
  /// little is kept (the room fitted to what stays once a screen's pictures are given back),
  /// their rows in use come back to memory and the old array is gone before the new one is
  /// made, so that the two are never held at once.
  void Resize(TPageSet& pages, TPageKind kind, int room) {
    TArray& array = Array(kind);
    const int layers = std::min({array.capacity, pages.PageCount(kind), room});
    long keptRows = 0;
    for (int layer = 0; layer < layers; ++layer) {
      if (!pages.Page(kind, layer).Held()) keptRows += pages.Page(kind, layer).usedHeight;
    }
    const bool copies = canCopy_ && keptRows * 2 > long{room} * kPageSize;
    if (layers > 0 && !copies) {
      UploadPending(pages, kind, layers);
      ReadBack(pages, kind, layers);
      DropArray(kind, 0);
    }
    const GLuint resized = room > 0 ? MakeArray(kind, room) : 0;
    if (copies) {
      for (int layer = 0; layer < layers; ++layer) {
        const auto& page = pages.Page(kind, layer);
        if (page.Held()) continue;
        for (int level = 0; level < PageLevels(kind); ++level) {
          const int rows = RowsInUse(page, level);
          if (rows == 0) continue;
          glCopyImageSubData(array.texture, GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, resized,
                             GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, kPageSize >> level, rows, 1);
        }
      }
    }
    DropArray(kind, resized);
    array.texture = resized;
    array.capacity = room;
  }

  /// Lets go of the array of a kind, `replacement` bound in its place. The driver lets go of a
  /// deleted texture's memory only once a draw has bound another in its place and the draws
  /// sent before, which may still read it, are done: a draw that reaches no pixel, and the
  /// wait for it, do that now.
  void DropArray(TPageKind kind, GLuint replacement) {
    TArray& array = Array(kind);
    if (!array.texture) return;
    Bind(kind, replacement);
    glDeleteTextures(1, &array.texture);
    array = {};
    glBindVertexArray(emptyArray_);
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_POINTS, 0, 1);
    glBindVertexArray(vertexArray_);
    glFinish();
  }

  /// A new texture array of a kind with room for `room` pages, bound on its unit.
  GLuint MakeArray(TPageKind kind, int room) {
    const int levels = PageLevels(kind);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    Bind(kind, texture);
    if (canStore_) {
      // Storage of exactly the levels used: left to guess, the driver sets aside a full chain
      // of levels for the first one.
      glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, kPageSize, kPageSize, room);
    } else {
      for (int level = 0; level < levels; ++level) {
        const int size = kPageSize >> level;
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, size, size, room, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
      }
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
  }

  /// Uploads the blocks written onto the first layers of a kind since they went up, in order.
  void UploadPending(TPageSet& pages, TPageKind kind, int layers) {
    if (layers <= 0) return;
    Bind(kind, Array(kind).texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int layer = 0; layer < layers; ++layer) {
      auto& page = pages.Page(kind, layer);
      if (page.pending.empty()) continue;
      for (const auto& block : page.pending) {
        for (int level = 0; level < PageLevels(kind); ++level) {
          const int w = block.area.width >> level, h = block.area.height >> level;
          glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
          glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, block.area.x >> level, block.area.y >> level,
                          layer, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, block.Level(level));
        }
      }
      page.pending.clear();
      page.pending.shrink_to_fit();
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  /// Reads the rows in use of the first layers of a kind's array back into memory, each page's
  /// as a block that waits for the next upload, so that the pages no longer need the array.
  void ReadBack(TPageSet& pages, TPageKind kind, int layers) {
    if (layers <= 0) return;
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    for (int layer = 0; layer < layers; ++layer) {
      if (pages.Page(kind, layer).Held()) continue;
      TPageSet::TBlock* block = pages.Hold(kind, layer);
      if (!block) continue;
      for (int level = 0; level < PageLevels(kind); ++level) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, Array(kind).texture,
                                  level, layer);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glReadPixels(0, 0, block->area.width >> level, block->area.height >> level, GL_RGBA,
                     GL_UNSIGNED_BYTE, block->Level(level));
      }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    glReadBuffer(GL_BACK);
  }

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int width_ = 0, height_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  GLuint program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  /// A vertex array with no arrays, for the draw that reaches no pixel.
  GLuint emptyArray_ = 0;
  GLint screenUniform_ = -1;
  TArray arrays_[kPageKinds];
  /// Whether the driver copies between textures itself.
  bool canCopy_ = false;
  /// Whether the driver takes storage of a fixed number of levels.
  bool canStore_ = false;
  bool capture_ = false;
  TPixmapPtr captured_;
};

}  // namespace
}  // namespace gfx

std::unique_ptr<TDrawBackend> MakeOpenGLDrawBackend() {
  return std::make_unique<gfx::TOpenGLBackend>();
}
