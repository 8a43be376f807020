# Sourced by the verification scripts that change what lies beside the program: stages a copy of
# the program in "$scratch/bin" with the shared files linked and its own copy of the wizards,
# so the script may change the wizards without touching the build's.
# Needs: program (the kovra executable), scratch (an empty-able folder). Sets: bin, wizards.
rm -rf "$scratch"
mkdir -p "$scratch/bin"
bin=$(dirname "$program")
cp "$program" "$scratch/bin/kovra"
for item in "$bin"/*; do
  name=$(basename "$item")
  case "$name" in
    kovra|projectwizards) ;;
    *.so|*.sys|*.prc|fonts) ln -s "$item" "$scratch/bin/$name" ;;
  esac
done
wizards="$scratch/bin/projectwizards"
cp -r "$bin/projectwizards" "$wizards"
