// %AppTitle%: the application's entry points.
#include "mainForm.qc"

handler app.onstart() {
	//TODO: open databases, read preferences
}

handler app.onstop() {
	//TODO: save preferences
}
