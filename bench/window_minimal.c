/* The yardstick for window_bench.py: the least a freeglut program can do to show a 640x400
 * text picture. A plain double-buffered RGBA window at the top left, one 640x400 texture
 * (blue, with white on the first text row as a banner has), and a redraw only when a key
 * comes: each key turns a character-sized block in the last text row on or off, uploads the
 * whole texture again and swaps. Escape ends it. No sound, no threads, no blink. */
#include <GL/freeglut.h>
#include <stdint.h>
#include <stdlib.h>

enum { kWidth = 640, kHeight = 400, kCellWidth = 8, kCellHeight = 16 };
static const uint32_t kBlue = 0xFFAA0000u; /* the bytes R, G, B, A in memory order */
static const uint32_t kWhite = 0xFFFFFFFFu;

static uint32_t pixels[kWidth * kHeight];
static int block_on;

static void fill_picture(void) {
  for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = kBlue;
  /* A white line through the middle of the first text row, as the banner box's top has. */
  for (int x = 4; x < kWidth - 4; ++x) pixels[8 * kWidth + x] = kWhite;
  /* The block: a cell of the last text row, above the two lines a cursor would take. */
  for (int y = 2; y < 13; ++y) {
    for (int x = 1; x < kCellWidth - 1; ++x) {
      pixels[((24 * kCellHeight) + y) * kWidth + x] = block_on ? kWhite : kBlue;
    }
  }
}

static void on_display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(-1.0f, 1.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(1.0f, -1.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(-1.0f, -1.0f);
  glEnd();
  glutSwapBuffers();
}

static void on_key(unsigned char key, int x, int y) {
  (void)x;
  (void)y;
  if (key == 27) exit(0);
  block_on = !block_on;
  fill_picture();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glutPostRedisplay();
}

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(kWidth, kHeight);
  glutInitWindowPosition(0, 0);
  glutCreateWindow("Minimal");
  GLuint texture;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  fill_picture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  glEnable(GL_TEXTURE_2D);
  glutDisplayFunc(on_display);
  glutKeyboardFunc(on_key);
  glutMainLoop();
  return 0;
}
