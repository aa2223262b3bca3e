#include "console/window/window.h"

// GLEW comes first: it replaces the GL header.
#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <vector>

#include "console/window/break_watcher.h"
#include "console/window/keys.h"
#include "console/window/picture.h"
#include "console/window/waker.h"
#include "console/window/window_backend.h"

namespace zephira::console::window {

namespace {

// The picture lives in the top left of a power-of-two texture, so that its texture
// coordinates are exact binary fractions and any GL can hold it.
constexpr int kTextureWidth = 1024;
constexpr int kTextureHeight = 512;

// The window's state. freeglut's callbacks carry no user data, so it lives here, set by
// open_window and used by the window thread alone.
struct WindowState {
  KeyBuffer* keys = nullptr;
  WindowBackend* backend = nullptr;
  Waker* waker = nullptr;

  int id = 0;
  bool open = false;
  int width = kPictureWidth;
  int height = kPictureHeight;
  bool has_framebuffer_objects = false;  // tested at start-up; one texture needs none

  PageView view;
  bool picture_stale = true;  // the view or the blink phase changed since the last upload
  BlinkPhase phase;
  unsigned blink_ticks = 0;
  bool blink_armed = false;

  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kPicturePixels);
  GLuint texture = 0;
};

WindowState g_window;

void request_stop() { g_window.keys->request_stop(); }

void on_blink_tick(int /*unused*/) {
  g_window.blink_armed = false;
  if (!g_window.open || !needs_blink_clock(g_window.view)) return;
  ++g_window.blink_ticks;
  g_window.phase.cursor_on = !g_window.phase.cursor_on;
  if (g_window.blink_ticks % kTicksPerTextBlink == 0) {
    g_window.phase.text_on = !g_window.phase.text_on;
  }
  g_window.picture_stale = true;
  glutPostRedisplay();
}

void arm_blink_clock() {
  if (g_window.blink_armed || !needs_blink_clock(g_window.view)) return;
  g_window.blink_armed = true;
  glutTimerFunc(kBlinkTickMs, on_blink_tick, 0);
}

void upload_picture() {
  compose_picture(g_window.view, g_window.phase,
                  std::span<std::uint32_t, kPicturePixels>(g_window.pixels.data(), kPicturePixels));
  glBindTexture(GL_TEXTURE_2D, g_window.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPictureWidth, kPictureHeight, GL_RGBA,
                  GL_UNSIGNED_BYTE, g_window.pixels.data());
  g_window.picture_stale = false;
}

void on_display() {
  PageView view = g_window.backend->take_page();
  if (view != g_window.view) {
    // A changed page shows its cursor at once, as a typed key expects.
    if (view.cells != g_window.view.cells || view.cursor != g_window.view.cursor) {
      g_window.phase.cursor_on = true;
    }
    g_window.view = view;
    g_window.picture_stale = true;
  }
  if (g_window.picture_stale) upload_picture();

  // One GL unit is one window pixel, the origin at the top left; the picture's corners
  // stand on whole pixels and nearest filtering repeats each texel `scale` times.
  const Placement place = place_picture(g_window.width, g_window.height);
  glViewport(0, 0, g_window.width, g_window.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, g_window.width, g_window.height, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  const Rgb border = kPalette[kBorderColour];
  glClearColor(border.r / 255.0f, border.g / 255.0f, border.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);  // no depth test: the depth buffer stays unused

  const auto left = static_cast<GLfloat>(place.left);
  const auto top = static_cast<GLfloat>(place.top);
  const auto right = static_cast<GLfloat>(place.left + kPictureWidth * place.scale);
  const auto bottom = static_cast<GLfloat>(place.top + kPictureHeight * place.scale);
  constexpr GLfloat s = static_cast<GLfloat>(kPictureWidth) / kTextureWidth;
  constexpr GLfloat t = static_cast<GLfloat>(kPictureHeight) / kTextureHeight;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_window.texture);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(left, top);
  glTexCoord2f(s, 0.0f);
  glVertex2f(right, top);
  glTexCoord2f(s, t);
  glVertex2f(right, bottom);
  glTexCoord2f(0.0f, t);
  glVertex2f(left, bottom);
  glEnd();
  glutSwapBuffers();

  arm_blink_clock();
}

void on_reshape(int width, int height) {
  g_window.width = width;
  g_window.height = height;
  glutPostRedisplay();
}

void on_key(unsigned char code, int /*x*/, int /*y*/) {
  const bool alt = (glutGetModifiers() & GLUT_ACTIVE_ALT) != 0;
  g_window.keys->push(key_from_typed(code, alt));
}

void on_special_key(int key, int /*x*/, int /*y*/) {
  switch (key) {
    case GLUT_KEY_F4:
      // Alt+F4 ends the program, also when no window manager makes it a close request.
      if ((glutGetModifiers() & GLUT_ACTIVE_ALT) != 0) {
        request_stop();
        return;
      }
      break;
    // A modifier pressed alone, or Num Lock, is no key.
    case GLUT_KEY_SHIFT_L:
    case GLUT_KEY_SHIFT_R:
    case GLUT_KEY_CTRL_L:
    case GLUT_KEY_CTRL_R:
    case GLUT_KEY_ALT_L:
    case GLUT_KEY_ALT_R:
    case GLUT_KEY_SUPER_L:
    case GLUT_KEY_SUPER_R:
    case GLUT_KEY_NUM_LOCK:
      return;
    default:
      break;
  }
  // Arrows, Home, End, PgUp, PgDn, Insert, Delete and the function keys.
  g_window.keys->push(Key::extended());
}

// The window is going: a close request (the window manager's, or the program's own end
// through the waker), after which freeglut destroys it and its main loop returns.
void on_close() {
  g_window.open = false;
  g_window.waker->detach();
  request_stop();
}

void set_up_gl() {
  glDisable(GL_MULTISAMPLE);  // whole-pixel quads need no samples, and get no blur from them
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glGenTextures(1, &g_window.texture);
  glBindTexture(GL_TEXTURE_2D, g_window.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureWidth, kTextureHeight, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

void open_window(KeyBuffer& keys, WindowBackend& backend, Waker& waker,
                 BreakWatcher& break_watcher) {
  g_window.keys = &keys;
  g_window.backend = &backend;
  g_window.waker = &waker;

  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH | GLUT_MULTISAMPLE);
  glutInitWindowSize(kPictureWidth, kPictureHeight);
  glutInitWindowPosition(0, 0);
  g_window.id = glutCreateWindow("Untitled");
  g_window.open = true;

  const GLenum glew = glewInit();
  if (glew != GLEW_OK) {
    std::fprintf(stderr, "zephira1: cannot load the OpenGL entry points: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(glew)));
  } else {
    g_window.has_framebuffer_objects =
        GLEW_ARB_framebuffer_object != 0 || GLEW_EXT_framebuffer_object != 0;
  }
  set_up_gl();

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key);
  glutSpecialFunc(on_special_key);
  glutCloseFunc(on_close);

  waker.attach(glXGetCurrentDrawable());
  break_watcher.watch(glXGetCurrentDrawable());
}

void run_window() { glutMainLoop(); }

}  // namespace zephira::console::window
