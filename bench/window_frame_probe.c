/* Preloaded into zephira1 by window_bench.py: logs, on the monotonic clock, each key event
 * that freeglut takes from the X server and each buffer swap, with whether the swapped
 * frame shows white text on its first text row (the banner's top row). */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE *probe_log;

static double now(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

__attribute__((constructor)) static void open_log(void) {
  const char *path = getenv("ZEPHIRA_PROBE_LOG");
  probe_log = fopen(path ? path : "/dev/null", "w");
  fprintf(probe_log, "loaded %.6f\n", now());
  fflush(probe_log);
}

int XNextEvent(Display *display, XEvent *event) {
  static int (*real)(Display *, XEvent *);
  if (!real) real = (int (*)(Display *, XEvent *))dlsym(RTLD_NEXT, "XNextEvent");
  const int result = real(display, event);
  if (event->type == KeyPress) {
    fprintf(probe_log, "key %.6f\n", now());
    fflush(probe_log);
  }
  return result;
}

void glXSwapBuffers(Display *display, GLXDrawable drawable) {
  static void (*real)(Display *, GLXDrawable);
  if (!real) real = (void (*)(Display *, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
  /* The first text row at scale 1: the top 16 rows of the 640x400 window. */
  static unsigned char row[640 * 4];
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glReadBuffer(GL_BACK);
  glReadPixels(0, viewport[3] - 8, 640, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
  int white = 0;
  for (int x = 0; x < 640; ++x) {
    if (row[4 * x] == 255 && row[4 * x + 1] == 255 && row[4 * x + 2] == 255) white = 1;
  }
  real(display, drawable);
  fprintf(probe_log, "swap %.6f %d\n", now(), white);
  fflush(probe_log);
}
