#include "console/window/window.h"

// GLEW comes first: it replaces the GL header.
#include <GL/glew.h>
#include <GL/glxew.h>
#include <GL/freeglut.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "console/window/break_watcher.h"
#include "console/window/desktop.h"
#include "console/window/keys.h"
#include "console/window/picture.h"
#include "console/window/waker.h"
#include "console/window/window_backend.h"

namespace zephira::console::window {

namespace {

// The picture fills a texture of its own size where GL takes any size (2.0 and later);
// elsewhere it lives in the top left of a power-of-two texture. Either way its texture
// coordinates are exact binary fractions.
struct TextureSize {
  int width;
  int height;
};
constexpr TextureSize kPictureTexture{kPictureWidth, kPictureHeight};
constexpr TextureSize kPowerOfTwoTexture{1024, 512};

// The window's state. freeglut's callbacks carry no user data, so it lives here, set by
// open_window and used by the window thread alone.
struct WindowState {
  KeyBuffer* keys = nullptr;
  WindowBackend* backend = nullptr;
  Waker* waker = nullptr;

  bool open = false;
  int width = kPictureWidth;
  int height = kPictureHeight;

  PageView view;               // the page the texture holds
  bool texture_filled = false;  // every row has been drawn into the texture once
  BlinkPhase phase;
  unsigned blink_ticks = 0;
  bool blink_armed = false;

  GLuint texture = 0;
  TextureSize texture_size = kPowerOfTwoTexture;
  std::array<std::uint32_t, kRowPixels> row_pixels{};  // one text row on its way to the texture

  // Where the cursor's cell alone is presented: freeglut's connection and the window.
  Display* display = nullptr;
  GLXDrawable drawable = 0;
  bool presents_cells = false;  // GLX_MESA_copy_sub_buffer is there
};

WindowState g_window;

void request_stop() { g_window.keys->request_stop(); }

// Draws the given rows of the page, in the present blink phase, into the texture.
void upload_rows(RowSet rows) {
  if (rows.none()) return;
  glBindTexture(GL_TEXTURE_2D, g_window.texture);
  for (int row = 1; row <= kRows; ++row) {
    if (!rows[static_cast<std::size_t>(row - 1)]) continue;
    compose_row(g_window.view, row, g_window.phase.text_on, g_window.row_pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, (row - 1) * kCellHeight, kPictureWidth, kCellHeight,
                    GL_RGBA, GL_UNSIGNED_BYTE, g_window.row_pixels.data());
  }
}

// GL counts window rows from the bottom.
int rows_below(const PixelRect& rect) { return g_window.height - (rect.top + rect.height); }

// Fills a rectangle of the back buffer with one colour: a clear under a scissor box.
void fill(const PixelRect& rect, Rgb colour) {
  glScissor(rect.left, rows_below(rect), rect.width, rect.height);
  glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

PixelRect whole_window() { return PixelRect{0, 0, g_window.width, g_window.height}; }

// Draws what lies inside `area` of the window into the back buffer: the border, the
// picture and the cursor. Nothing outside `area` changes.
void draw_window(const PixelRect& area) {
  // One GL unit is one window pixel, the origin at the top left; the picture's corners
  // stand on whole pixels and nearest filtering repeats each texel `scale` times.
  const Placement place = place_picture(g_window.width, g_window.height);
  glViewport(0, 0, g_window.width, g_window.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, g_window.width, g_window.height, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glEnable(GL_SCISSOR_TEST);
  fill(area, kPalette[kBorderColour]);  // leaves the scissor box on `area`

  const auto left = static_cast<GLfloat>(place.left);
  const auto top = static_cast<GLfloat>(place.top);
  const auto right = static_cast<GLfloat>(place.left + kPictureWidth * place.scale);
  const auto bottom = static_cast<GLfloat>(place.top + kPictureHeight * place.scale);
  const GLfloat s = static_cast<GLfloat>(kPictureWidth) / g_window.texture_size.width;
  const GLfloat t = static_cast<GLfloat>(kPictureHeight) / g_window.texture_size.height;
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

  // The bar lies inside its cell, and so inside any area that holds the cell.
  if (const auto bar = cursor_bar(g_window.view, g_window.phase, place)) {
    fill(bar->rect, bar->colour);
  }
  glDisable(GL_SCISSOR_TEST);
}

// The cursor turned: only its cell changes. Where GLX can present part of the back buffer,
// the cell alone is drawn and presented; elsewhere the whole window is swapped (drawn from
// the texture, which the cursor leaves as it is).
void present_cursor_cell() {
  if (!g_window.presents_cells) {
    draw_window(whole_window());
    glutSwapBuffers();
    return;
  }
  const PixelRect cell = cell_rect(place_picture(g_window.width, g_window.height),
                                   g_window.view.cursor.row, g_window.view.cursor.col);
  draw_window(cell);
  glXCopySubBufferMESA(g_window.display, g_window.drawable, cell.left, rows_below(cell),
                       cell.width, cell.height);
}

void arm_blink_clock();

void on_blink_tick(int /*unused*/) {
  g_window.blink_armed = false;
  if (!g_window.open || !needs_blink_clock(g_window.view)) return;
  ++g_window.blink_ticks;
  g_window.phase.cursor_on = !g_window.phase.cursor_on;
  RowSet blinking;
  if (g_window.blink_ticks % kTicksPerTextBlink == 0) {
    g_window.phase.text_on = !g_window.phase.text_on;
    blinking = rows_with_blinking_text(g_window.view);
  }
  if (blinking.any()) {
    upload_rows(blinking);
    glutPostRedisplay();
  } else if (g_window.view.reading_answer) {
    present_cursor_cell();
  }
  arm_blink_clock();
}

void arm_blink_clock() {
  if (g_window.blink_armed || !needs_blink_clock(g_window.view)) return;
  g_window.blink_armed = true;
  glutTimerFunc(kBlinkTickMs, on_blink_tick, 0);
}

// A redisplay: asked for by the program's waker when the page changed, or by the X server
// when the window was uncovered or resized. Draws the rows of the newest page that changed
// into the texture, then the whole window.
void on_display() {
  const PageView view = g_window.backend->take_page();
  // A changed page shows its cursor at once, as a typed key expects.
  if (view.cells != g_window.view.cells || view.cursor != g_window.view.cursor) {
    g_window.phase.cursor_on = true;
  }
  const RowSet rows = g_window.texture_filled ? changed_rows(g_window.view, view) : RowSet().set();
  g_window.view = view;
  g_window.texture_filled = true;
  upload_rows(rows);

  draw_window(whole_window());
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

void set_up_gl(bool any_texture_size) {
  g_window.texture_size = any_texture_size ? kPictureTexture : kPowerOfTwoTexture;
  glGenTextures(1, &g_window.texture);
  glBindTexture(GL_TEXTURE_2D, g_window.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);  // the one texture, the one thing drawn
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g_window.texture_size.width,
               g_window.texture_size.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

void open_window(KeyBuffer& keys, WindowBackend& backend, Waker& waker,
                 BreakWatcher& break_watcher) {
  g_window.keys = &keys;
  g_window.backend = &backend;
  g_window.waker = &waker;

  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  // Nothing is drawn with depth or samples: a plain double-buffered window is all it takes.
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(kPictureWidth, kPictureHeight);
  // No position is asked for (unless on freeglut's command line), so that a window
  // manager places the window.
  const bool position_asked =
      glutGet(GLUT_INIT_WINDOW_X) >= 0 && glutGet(GLUT_INIT_WINDOW_Y) >= 0;
  glutCreateWindow("Untitled");
  g_window.open = true;
  g_window.drawable = glXGetCurrentDrawable();
  settle_on_desktop(position_asked);

  const GLenum glew = glewInit();
  if (glew != GLEW_OK) {
    std::fprintf(stderr, "zephira1: cannot load the OpenGL entry points: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(glew)));
  } else if (GLXEW_MESA_copy_sub_buffer) {
    // GLEW's own entry point: the display is asked for through what GLEW loaded.
    g_window.display = glXGetCurrentDisplay();
    g_window.presents_cells = g_window.display != nullptr;
  }
  set_up_gl(glew == GLEW_OK && (GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two));

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key);
  glutSpecialFunc(on_special_key);
  glutCloseFunc(on_close);

  waker.attach(g_window.drawable);
  break_watcher.watch(g_window.drawable);
}

void run_window() { glutMainLoop(); }

}  // namespace zephira::console::window
