// Draws the application icon: a squarified treemap of rounded, coloured tiles on a rounded dark
// square, the picture the program itself shows.
//
//   make_icon OUT.png OUT.cpp     the 128x128 PNG and the C++ source that embeds the same bytes
//                                 (icon_data::PNG); run by hand when the design changes:
//     g++ -std=c++20 -O2 tools/make_icon.cpp -o /tmp/make_icon $(pkg-config --cflags --libs cairo)
//     /tmp/make_icon data/kelvora.png src/icon_data.cpp
//   make_icon --theme DIR ID      the icon theme's files below DIR (the build runs this): ID.png in
//                                 hicolor's sizes, the scalable ID.svg and the one-colour
//                                 ID-symbolic.svg, all drawn by the same code
#include <cairo-svg.h>
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_args.h"

namespace {

constexpr int SIZE = 128;

struct Rect {
    double x, y, w, h;
};

struct Tile {
    Rect r;
    double red, green, blue;
};

// Weights of the tiles, largest first, with their colours (the category hues of the map).
struct Item {
    double weight;
    double red, green, blue;
};

const Item ITEMS[] = {
    {34, 0.26, 0.55, 0.96},   // blue: documents
    {20, 0.18, 0.76, 0.62},   // teal: images
    {14, 0.96, 0.62, 0.20},   // orange: video
    {10, 0.62, 0.42, 0.94},   // violet: archives
    {8, 0.91, 0.72, 0.19},    // yellow: junk
    {6, 0.93, 0.36, 0.42},    // red: code
    {5, 0.40, 0.80, 0.35},    // green: audio
    {3, 0.55, 0.60, 0.70},    // grey: other
};

double worst_ratio(const std::vector<double>& row, double side) {
    double sum = 0, lo = 1e300, hi = 0;
    for (double a : row) {
        sum += a;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    double s2 = sum * sum, w2 = side * side;
    return std::max(w2 * hi / s2, s2 / (w2 * lo));
}

// Classic squarified layout: rows are laid along the shorter side while the worst aspect ratio
// does not get worse.
std::vector<Rect> squarify(const std::vector<double>& areas, Rect box) {
    std::vector<Rect> out;
    std::size_t i = 0;
    while (i < areas.size()) {
        double side = std::min(box.w, box.h);
        std::vector<double> row{areas[i]};
        std::size_t j = i + 1;
        while (j < areas.size()) {
            std::vector<double> next = row;
            next.push_back(areas[j]);
            if (worst_ratio(next, side) > worst_ratio(row, side)) break;
            row = next;
            ++j;
        }
        double sum = 0;
        for (double a : row) sum += a;
        if (box.w >= box.h) {
            double col_w = sum / box.h, y = box.y;
            for (double a : row) {
                double h = a / col_w;
                out.push_back({box.x, y, col_w, h});
                y += h;
            }
            box.x += col_w;
            box.w -= col_w;
        } else {
            double row_h = sum / box.w, x = box.x;
            for (double a : row) {
                double w = a / row_h;
                out.push_back({x, box.y, w, row_h});
                x += w;
            }
            box.y += row_h;
            box.h -= row_h;
        }
        i = j;
    }
    return out;
}

void rounded(cairo_t* cr, Rect r, double radius) {
    radius = std::min({radius, r.w / 2, r.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void paint(cairo_t* cr) {
    // Backdrop: a rounded dark square with a faint top-to-bottom sheen.
    Rect plate{4, 4, SIZE - 8, SIZE - 8};
    rounded(cr, plate, 26);
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, plate.y, 0, plate.y + plate.h);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.17, 0.19, 0.24);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.09, 0.10, 0.13);
    cairo_set_source(cr, bg);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bg);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // Treemap of the items inside the plate, with even gaps between the tiles.
    Rect field{16, 16, SIZE - 32, SIZE - 32};
    double total = 0;
    for (const Item& it : ITEMS) total += it.weight;
    std::vector<double> areas;
    for (const Item& it : ITEMS) areas.push_back(it.weight / total * field.w * field.h);
    std::vector<Rect> rects = squarify(areas, field);

    const double gap = 2.5;
    for (std::size_t k = 0; k < rects.size(); ++k) {
        const Item& it = ITEMS[k];
        Rect r{rects[k].x + gap, rects[k].y + gap, rects[k].w - 2 * gap, rects[k].h - 2 * gap};
        if (r.w <= 1 || r.h <= 1) continue;
        rounded(cr, r, 6);
        cairo_pattern_t* g = cairo_pattern_create_linear(r.x, r.y, r.x, r.y + r.h);
        cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, it.red * 1.12 + 0.04),
                                         std::min(1.0, it.green * 1.12 + 0.04), std::min(1.0, it.blue * 1.12 + 0.04));
        cairo_pattern_add_color_stop_rgb(g, 1, it.red * 0.82, it.green * 0.82, it.blue * 0.82);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // The junk tile carries the map's yellow outline.
        if (k == 4) {
            rounded(cr, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 5);
            cairo_set_source_rgb(cr, 0.91, 0.72, 0.19);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            rounded(cr, {r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 3);
            cairo_set_source_rgba(cr, 0.10, 0.10, 0.12, 0.35);
            cairo_fill(cr);
        }
    }

    // A light highlight on the largest tile, the one the eye lands on first.
    Rect big{rects[0].x + gap, rects[0].y + gap, rects[0].w - 2 * gap, rects[0].h - 2 * gap};
    rounded(cr, {big.x + 6, big.y + 6, big.w * 0.45, 5}, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    rounded(cr, {big.x + 6, big.y + 15, big.w * 0.28, 4}, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

// The symbolic variant: the same tiles as one-colour shapes on a 16x16 grid, without the plate,
// so that the icon theme can recolour it with the text colour.
void paint_symbolic(cairo_t* cr) {
    Rect field{1, 1, 14, 14};
    double total = 0;
    for (const Item& it : ITEMS) total += it.weight;
    std::vector<double> areas;
    for (const Item& it : ITEMS) areas.push_back(it.weight / total * field.w * field.h);
    const std::vector<Rect> rects = squarify(areas, field);
    cairo_set_source_rgb(cr, 0.18, 0.20, 0.21);   // #2e3436, the symbolic icons' foreground
    const double gap = 0.5;
    for (const Rect& q : rects) {
        Rect r{q.x + gap, q.y + gap, q.w - 2 * gap, q.h - 2 * gap};
        if (r.w <= 0.5 || r.h <= 0.5) continue;
        rounded(cr, r, 1);
        cairo_fill(cr);
    }
}

bool write_png(const std::string& path, int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_scale(cr, size / double(SIZE), size / double(SIZE));
    paint(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool write_svg(const std::string& path, double size, void (*painter)(cairo_t*)) {
    cairo_surface_t* s = cairo_svg_surface_create(path.c_str(), size, size);
    cairo_svg_surface_restrict_to_version(s, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(s);
    painter(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool make_dirs(const std::string& path) {
    for (std::size_t at = 1; at <= path.size(); ++at)
        if (at == path.size() || path[at] == '/')
            if (::mkdir(path.substr(0, at).c_str(), 0755) != 0 && errno != EEXIST) return false;
    return true;
}

int write_theme(const std::string& dir, const std::string& id) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        if (!make_dirs(folder) || !write_png(folder + "/" + id + ".png", size)) {
            std::fprintf(stderr, "cannot write %s/%s.png\n", folder.c_str(), id.c_str());
            return 1;
        }
    }
    const std::string scalable = dir + "/hicolor/scalable/apps", symbolic = dir + "/hicolor/symbolic/apps";
    if (!make_dirs(scalable) || !write_svg(scalable + "/" + id + ".svg", SIZE, paint) || !make_dirs(symbolic) ||
        !write_svg(symbolic + "/" + id + "-symbolic.svg", 16, paint_symbolic)) {
        std::fprintf(stderr, "cannot write the scalable icons below %s\n", dir.c_str());
        return 1;
    }
    return 0;
}

bool write_source(const std::vector<unsigned char>& png, const std::string& path) {
    std::ofstream out(path);
    if (!out) return false;
    out << "// The built-in application icon: a 128x128 PNG (data/kelvora.png), generated by\n"
           "// tools/make_icon.cpp. Do not edit by hand.\n"
           "#include \"icon_data.h\"\n\n"
           "namespace icon_data {\n\n"
           "const unsigned char PNG[] = {\n";
    for (std::size_t i = 0; i < png.size(); ++i) {
        if (i % 16 == 0) out << "   ";
        char buf[8];
        std::snprintf(buf, sizeof buf, " 0x%02x,", png[i]);
        out << buf;
        if (i % 16 == 15 || i + 1 == png.size()) out << "\n";
    }
    out << "};\n\nconst std::size_t PNG_SIZE = sizeof(PNG);\n\n}  // namespace icon_data\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: make_icon OUT.png OUT.cpp\n"
                                            "       make_icon --theme DIR ID\n"
                                            "Draws the application icon: the built-in 128x128 PNG and its C++ source, or every\n"
                                            "size of the icon theme (and the scalable and symbolic SVGs) below DIR, named ID.\n",
                                            {{"--theme"}});
        rc >= 0)
        return rc;
    if (argc == 4 && std::string(argv[1]) == "--theme") return write_theme(argv[2], argv[3]);
    if (argc != 3 || std::string(argv[1]) == "--theme")
        return program_args::refuse(argv[0], "expected OUT.png OUT.cpp or --theme DIR ID");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    paint(cr);
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(s, argv[1]);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (png.empty() || !write_source(png, argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu bytes\n", argv[1], png.size());
    return 0;
}
