# SPDX-License-Identifier: MIT
# The one way the shell tests report a check (sourced): "ok:" or "FAIL:" and a count of
# failures that the test's exit code is made from.

# The texts these tests expect are the C locale's, whatever the caller's locale is; a test of
# another language sets its own.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The sanitized run preloads Mesa's driver for the programs under test (scripts/test-sanitizers).
# Every other process a test starts (find, md5sum, xdotool, python) would load it too, at about
# 80 ms a start; they go without it, and the programs under test are started through `tested`,
# which gives it back. Exported, so that a test run again on a display of its own still has it.
if [[ -n ${LD_PRELOAD:-} ]]; then
    export KURBELSCHAU_TESTED_PRELOAD=$LD_PRELOAD
    unset LD_PRELOAD
fi
tested=()
if [[ -n ${KURBELSCHAU_TESTED_PRELOAD:-} ]]; then
    tested=(env "LD_PRELOAD=$KURBELSCHAU_TESTED_PRELOAD")
fi

failures=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}
