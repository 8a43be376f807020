// Writes a picture as the bytes of its PNG file, a C++ array the program builds in: the tools
// that draw the program's own pictures write their source files with it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>

namespace artsource {

// The image's PNG file; empty when it cannot be written.
inline std::vector<unsigned char> PngBytes(const wxImage& image) {
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG)) return {};
    std::vector<unsigned char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// "const unsigned char <name>[] = {...};" with the bytes.
inline std::string ByteArray(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string source = "const unsigned char " + name + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        source += (i % 20 == 0) ? "\n    " : " ";
        source += std::to_string(bytes[i]) + ",";
    }
    return source + "\n};\n";
}

// The array of the image's PNG file; empty when it cannot be written.
inline std::string PngArray(const std::string& name, const wxImage& image) {
    const std::vector<unsigned char> bytes = PngBytes(image);
    return bytes.empty() ? std::string() : ByteArray(name, bytes);
}

}  // namespace artsource
