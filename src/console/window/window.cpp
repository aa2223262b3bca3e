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
#include "console/window/display_loss.h"
#include "console/window/keys.h"
#include "console/window/picture.h"
#include "console/window/waker.h"
#include "console/window/window_backend.h"

namespace zephira::console::window {

namespace {

// The texture holds the picture's 640x400 texels and, in the row under them, the 16
// colours, from which the cursor bar is drawn: the bar and the picture are drawn alike, as
// one textured quad each. Where GL takes a texture of any size (2.0 and later) the texture
// is just that large; elsewhere the same texels stand in the top left of a power-of-two
// texture.
struct TextureSize {
  int width;
  int height;
};
constexpr int kColourRow = kPictureHeight;
constexpr TextureSize kTightTexture{kPictureWidth, kPictureHeight + 1};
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
  TextureSize texture_size = kTightTexture;
  std::array<std::uint32_t, kRowPixels> row_pixels{};  // one text row on its way to the texture

  // Where the cursor's cell alone is presented: freeglut's connection and the window.
  Display* display = nullptr;
  GLXDrawable drawable = 0;
  bool entry_points_loaded = false;  // or tried
  bool presents_cells = false;       // GLX_MESA_copy_sub_buffer is there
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

// One GL unit is one window pixel, the origin at the top left: quads stand on whole
// pixels, and nearest filtering repeats each texel `scale` times.
void set_up_frame() {
  glViewport(0, 0, g_window.width, g_window.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, g_window.width, g_window.height, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// A quad over the window pixels of `rect`, showing the texture from (s0, t0) at its top
// left to (s1, t1) at its bottom right.
void draw_quad(const PixelRect& rect, GLfloat s0, GLfloat t0, GLfloat s1, GLfloat t1) {
  const auto left = static_cast<GLfloat>(rect.left);
  const auto top = static_cast<GLfloat>(rect.top);
  const auto right = static_cast<GLfloat>(rect.left + rect.width);
  const auto bottom = static_cast<GLfloat>(rect.top + rect.height);
  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex2f(left, top);
  glTexCoord2f(s1, t0);
  glVertex2f(right, top);
  glTexCoord2f(s1, t1);
  glVertex2f(right, bottom);
  glTexCoord2f(s0, t1);
  glVertex2f(left, bottom);
  glEnd();
}

// Draws the picture and, in its on phase, the cursor bar.
void draw_picture(Placement place) {
  const auto width = static_cast<GLfloat>(g_window.texture_size.width);
  const auto height = static_cast<GLfloat>(g_window.texture_size.height);
  const PixelRect picture{place.left, place.top, kPictureWidth * place.scale,
                          kPictureHeight * place.scale};
  draw_quad(picture, 0.0f, 0.0f, kPictureWidth / width, kPictureHeight / height);
  if (const auto bar = cursor_bar(g_window.view, g_window.phase, place)) {
    // Every corner on the middle of the bar colour's texel.
    const GLfloat s = (static_cast<GLfloat>(bar->colour) + 0.5f) / width;
    const GLfloat t = (kColourRow + 0.5f) / height;
    draw_quad(bar->rect, s, t, s, t);
  }
}

// Draws the whole window into the back buffer: the border, the picture and the cursor.
void draw_window() {
  set_up_frame();
  const Rgb border = kPalette[kBorderColour];
  glClearColor(border.r / 255.0f, border.g / 255.0f, border.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  draw_picture(place_picture(g_window.width, g_window.height));
}

// Draws one cell of the picture, with the cursor if it stands there, into the back buffer;
// nothing outside the cell changes.
void draw_cell(const PixelRect& cell) {
  set_up_frame();
  glEnable(GL_SCISSOR_TEST);
  glScissor(cell.left, rows_below(cell), cell.width, cell.height);
  draw_picture(place_picture(g_window.width, g_window.height));
  glDisable(GL_SCISSOR_TEST);
}

// The cursor turned: only its cell changes. Where GLX can present part of the back buffer,
// the cell alone is drawn and presented; elsewhere the whole window is swapped (drawn from
// the texture, which the cursor leaves as it is).
void present_cursor_cell() {
  if (!g_window.presents_cells) {
    draw_window();
    glutSwapBuffers();
    return;
  }
  const PixelRect cell = cell_rect(place_picture(g_window.width, g_window.height),
                                   g_window.view.cursor.row, g_window.view.cursor.col);
  draw_cell(cell);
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

// Loads the GL entry points, once the first picture is out: it needs none of them. A
// failure is reported and the window goes on with what GL 1.1 offers, presenting whole
// frames only.
void load_entry_points() {
  g_window.entry_points_loaded = true;
  const GLenum glew = glewInit();
  if (glew != GLEW_OK) {
    std::fprintf(stderr, "zephira1: cannot load the OpenGL entry points: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(glew)));
  } else if (GLXEW_MESA_copy_sub_buffer) {
    // GLEW's own entry point: the display is asked for through what GLEW loaded.
    g_window.display = glXGetCurrentDisplay();
    g_window.presents_cells = g_window.display != nullptr;
  }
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

  draw_window();
  glutSwapBuffers();
  if (!g_window.entry_points_loaded) load_entry_points();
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

// Makes the texture, as small as GL takes it, and writes its row of colours.
void set_up_texture() {
  glGenTextures(1, &g_window.texture);
  glBindTexture(GL_TEXTURE_2D, g_window.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);  // the one texture, the one thing drawn
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

  // A GL that takes only powers of two refuses the tight size with GL_INVALID_VALUE.
  while (glGetError() != GL_NO_ERROR) {
  }
  for (const TextureSize size : {kTightTexture, kPowerOfTwoTexture}) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    g_window.texture_size = size;
    if (glGetError() == GL_NO_ERROR) break;
  }

  std::array<std::uint32_t, kPalette.size()> colours{};
  for (std::size_t i = 0; i < kPalette.size(); ++i) colours[i] = packed_pixel(kPalette[i]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, kColourRow, static_cast<GLsizei>(colours.size()), 1,
                  GL_RGBA, GL_UNSIGNED_BYTE, colours.data());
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
  end_process_when_window_connection_lost();
  g_window.open = true;
  g_window.drawable = glXGetCurrentDrawable();
  settle_on_desktop(position_asked);

  set_up_texture();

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
