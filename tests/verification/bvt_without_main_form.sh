#!/usr/bin/env bash
# The verification suite must fail, naming its failing tests, when the shipped wizard yields no
# form "mainForm". Runs a copy of the program beside a changed copy of the wizard.
# Usage: bvt_without_main_form.sh <kovra executable> <scratch folder>
set -u
program=$1
scratch=$2
source "$(dirname "$0")/stage_program.sh"
for f in "$wizards"/*/template/*; do
  sed -i 's/mainForm/otherForm/g' "$f"
done
output=$("$scratch/bin/kovra" bvt --exit-with-result "--bvt-folder=$scratch/projects" 2>&1)
rc=$?
echo "$output"
if [[ $rc -eq 0 ]]; then
  echo "FAIL: the suite passed although the wizard has no form mainForm"
  exit 1
fi
for test in PropertyView_Feature_PropertyDependency PropertyView_Feature_FormHandlers \
            ResourceView_Feature_DeleteField ResourceView_Feature_AddControls; do
  if ! grep -q "ideTest::$test" <<<"$output"; then
    echo "FAIL: the report does not name ideTest::$test"
    exit 1
  fi
done
echo "The suite failed as it should, naming its failing tests."
