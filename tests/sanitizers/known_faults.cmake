# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Faults the sanitizer build finds that are being fixed on their own. Each test named here still
# runs and must fail (its label lists it in the summary); once it passes, its line goes.
set(known_faults
)
if(known_faults)
  set_tests_properties(${known_faults} PROPERTIES WILL_FAIL TRUE LABELS known_fault)
endif()
