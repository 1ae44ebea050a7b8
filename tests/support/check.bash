# SPDX-License-Identifier: MIT
# The one way the shell tests report a check (sourced): "ok:" or "FAIL:" and a count of
# failures that the test's exit code is made from.

# The texts these tests expect are the C locale's, whatever the caller's locale is; a test of
# another language sets its own.
export LC_ALL=C.UTF-8
unset LANGUAGE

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
