// The main form of %AppTitle%.

handler mainForm.onopen() {
	//TODO: fill the form's controls
}

handler okButton.onselect() {
	//TODO: handle event
}
