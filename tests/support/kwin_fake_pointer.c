// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* A pointer for end-to-end tests under KWin, through its fake-input protocol: reads lines from
 * standard input ("move X Y" in desktop pixels, "press N" and "release N" for button N, 1 the
 * left) and answers each with "ok" once the compositor has taken it. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake_input;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 3)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_pointer: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin_fake_pointer: the compositor has no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "tests", "moves the pointer in end-to-end tests");
    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        double x, y;
        unsigned button;
        /* Linux input codes: BTN_LEFT, BTN_RIGHT, BTN_MIDDLE */
        static const uint32_t codes[] = {0, 0x110, 0x112, 0x111};
        if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x), wl_fixed_from_double(y));
        } else if (sscanf(line, "press %u", &button) == 1 && button >= 1 && button <= 3) {
            org_kde_kwin_fake_input_button(fake_input, codes[button], 1);
        } else if (sscanf(line, "release %u", &button) == 1 && button >= 1 && button <= 3) {
            org_kde_kwin_fake_input_button(fake_input, codes[button], 0);
        } else {
            fprintf(stderr, "kwin_fake_pointer: not understood: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
