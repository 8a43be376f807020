#!/usr/bin/env bash
# An unattended run of the verification suite never waits on a message box, and its fixtures
# use the shipped wizard whatever lies beside it. Runs one test of the suite in a copy of the
# program: first with a broken wizard listed before the shipped one (the test passes), then
# with the shipped wizard's template gone (the run ends, failing with the box's text).
# Usage: bvt_unattended.sh <kovra executable> <scratch folder>
set -u
program=$1
scratch=$2
source "$(dirname "$0")/stage_program.sh"
shipped=$(ls "$wizards")
# Listed first in any folder order: a copy of the shipped wizard under another name, without
# its template.
for prefix in 0 a A; do
  mkdir -p "$wizards/${prefix}broken"
  sed 's|<Name>Palm Application</Name>|<Name>Broken '"$prefix"'</Name>|' "$wizards/$shipped/wizard.xml" \
    > "$wizards/${prefix}broken/wizard.xml"
done
export KOVRA_BVT_TEST=ideTest::PropertyView_Feature_PropertyDependency

run() { timeout 300 "$scratch/bin/kovra" bvt --exit-with-result "--bvt-folder=$scratch/projects" 2>&1; }

output=$(run)
rc=$?
echo "$output"
if [[ $rc -ne 0 ]]; then
  echo "FAIL: the suite did not pass with a broken wizard beside the shipped one (exit $rc)"
  exit 1
fi

mv "$wizards/$shipped/template" "$wizards/$shipped/template-gone"
output=$(run)
rc=$?
echo "$output"
if [[ $rc -eq 0 || $rc -eq 124 ]]; then
  echo "FAIL: without the template the unattended run should end failing (exit $rc)"
  exit 1
fi
if ! grep -q "Failed to read the project template" <<<"$output"; then
  echo "FAIL: the report does not give the message box's text"
  exit 1
fi
echo "The unattended runs went as they should."
