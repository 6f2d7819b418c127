#include "model/mesh_blocks.h"

#include <algorithm>
#include <cmath>

namespace zelqor {

FiberWriter::FiberWriter(long long nfib) {
    fib_.reserve(static_cast<int>(std::clamp(nfib, 0LL, kMaxFibers)));
}

TFIB& FiberWriter::next() { return fib_.emplace_back(); }

void FiberWriter::cell(double xc, double yc, double w, double h, double area, int ty) {
    TFIB& f = next();
    f.X = xc;
    f.Y = yc;
    f.A = area;
    f.TY = ty;
    f.POS = {xc - w / 2, yc + h / 2, xc + w / 2, yc + h / 2,
             xc + w / 2, yc - h / 2, xc - w / 2, yc - h / 2};
}

void FiberWriter::sector(double r_in, double r_out, double t1, double t2, int k, int ty) {
    TFIB& f = next();
    const double c1 = std::cos(t1), s1 = std::sin(t1), c2 = std::cos(t2), s2 = std::sin(t2);
    f.POS = {r_in * c1,  r_in * s1,  r_out * c1, r_out * s1,
             r_out * c2, r_out * s2, r_in * c2,  r_in * s2};
    f.X = (f.POS[0] + f.POS[2] + f.POS[4] + f.POS[6]) / 4;
    f.Y = (f.POS[1] + f.POS[3] + f.POS[5] + f.POS[7]) / 4;
    f.A = (3.14 * r_out * r_out - 3.14 * r_in * r_in) / k;
    f.TY = ty;
}

void FiberWriter::bar(double x, double y, double area, double db) {
    TFIB& f = next();
    f.X = x;
    f.Y = y;
    f.A = area;
    f.TY = FT_REBAR;
    f.DB = db;
}

OneBased<TFIB> FiberWriter::finish() { return std::move(fib_); }

double sector_start(int i, int k) { return (i * (360.0 / k)) * kDegToRad; }
double sector_end(int i, int k) { return ((i + 1) * (360.0 / k)) * kDegToRad; }

void write_rect_concrete(FiberWriter& w, const SectionVars& v, double cover_x, double cover_y,
                         int strip_ty) {
    const double B = v.SEC_B, H = v.SEC_H;
    const double bc = B - 2 * cover_x, hc = H - 2 * cover_y;
    const int nx = v.NDIV_X - 2, ny = v.NDIV_Y - 2;
    const int cells = nx * ny;
    for (int i = 1; i <= nx; ++i) {
        for (int j = 1; j <= ny; ++j) {
            w.cell(-B / 2 + cover_x + (bc / nx) / 2 + (i - 1) * bc / nx,
                   -H / 2 + cover_y + (hc / ny) / 2 + (j - 1) * hc / ny, bc / nx, hc / ny,
                   bc * hc / cells, FT_CORE_CONCRETE1);
        }
    }
    for (int i = 1; i <= v.NDIV_X; ++i) {
        const double cw = B / v.NDIV_X;
        const double x = -B / 2 + cw / 2 + (i - 1) * cw;
        w.cell(x, -H / 2 + cover_y / 2, cw, cover_y, cover_y * B / v.NDIV_X, strip_ty);
        w.cell(x, H / 2 - cover_y / 2, cw, cover_y, cover_y * B / v.NDIV_X, strip_ty);
    }
    for (int j = 1; j <= v.NDIV_Y; ++j) {
        const double ch = hc / v.NDIV_Y;
        const double y = -H / 2 + cover_y + ch / 2 + (j - 1) * ch;
        w.cell(-B / 2 + cover_x / 2, y, cover_x, ch, hc * cover_x / v.NDIV_Y, strip_ty);
        w.cell(B / 2 - cover_x / 2, y, cover_x, ch, hc * cover_x / v.NDIV_Y, strip_ty);
    }
}

void write_rect_rc(FiberWriter& w, const SectionVars& v) {
    write_rect_concrete(w, v, v.COVER_AS, v.COVER_AS, FT_EDGE_CONCRETE);
    write_rect_bars(w, v);
}

void write_rect_bars(FiberWriter& w, const SectionVars& v) {
    const double B = v.SEC_B, H = v.SEC_H, as = v.COVER_AS;
    const double bc = B - 2 * as, hc = H - 2 * as;
    for (int r = 1; r <= v.NROW_X; ++r) {
        for (int c = 1; c <= v.NBAR_X; ++c) {
            const double x = -B / 2 + as + c * bc / (v.NBAR_X + 1);
            w.bar(x, -H / 2 + as + (r - 1) * kRowPitch, bar_area(v.DBAR_X), v.DBAR_X);
            w.bar(x, H / 2 - as - (r - 1) * kRowPitch, bar_area(v.DBAR_X), v.DBAR_X);
        }
    }
    for (int r = 1; r <= v.NROW_Y; ++r) {
        for (int c = 1; c <= v.NBAR_Y; ++c) {
            const double y = -H / 2 + as + c * hc / (v.NBAR_Y + 1);
            w.bar(-B / 2 + as + (r - 1) * kRowPitch, y, bar_area(v.DBAR_Y), v.DBAR_Y);
            w.bar(B / 2 - as - (r - 1) * kRowPitch, y, bar_area(v.DBAR_Y), v.DBAR_Y);
        }
    }
    const double corner_area = 0.785 * v.DBAR_C * v.DBAR_C * v.NBAR_C;
    const double corner_db = std::sqrt(static_cast<double>(v.NBAR_C)) * v.DBAR_C;
    w.bar(-B / 2 + as, -H / 2 + as, corner_area, corner_db);
    w.bar(B / 2 - as, -H / 2 + as, corner_area, corner_db);
    w.bar(B / 2 - as, H / 2 - as, corner_area, corner_db);
    w.bar(-B / 2 + as, H / 2 - as, corner_area, corner_db);
}

void write_flanges_y(FiberWriter& w, const SectionVars& v) {
    const int n = v.NDIV_FL;
    const double cw = v.BS_Y / n, area = v.BS_Y * v.TF_Y / n;
    for (int i = 1; i <= n; ++i)
        w.cell((i - 0.5) * v.BS_Y / n - v.BS_Y / 2, 0.5 * v.TF_Y - v.HS_Y / 2, cw, v.TF_Y, area,
               FT_STEEL);
    for (int i = 1; i <= n; ++i)
        w.cell((i - 0.5) * v.BS_Y / n - v.BS_Y / 2, v.HS_Y / 2 - 0.5 * v.TF_Y, cw, v.TF_Y, area,
               FT_STEEL);
}

void write_flanges_x(FiberWriter& w, const SectionVars& v) {
    const int n = v.NDIV_FL;
    const double ch = v.BS_X / n, area = v.BS_X * v.TF_X / n;
    for (int i = 1; i <= n; ++i)
        w.cell(0.5 * v.TF_X - v.HS_X / 2, (i - 0.5) * v.BS_X / n - v.BS_X / 2, v.TF_X, ch, area,
               FT_STEEL);
    for (int i = 1; i <= n; ++i)
        w.cell(v.HS_X / 2 - 0.5 * v.TF_X, (i - 0.5) * v.BS_X / n - v.BS_X / 2, v.TF_X, ch, area,
               FT_STEEL);
}

void write_web_y(FiberWriter& w, const SectionVars& v) {
    const int n = v.NDIV_WEB;
    const double L = (v.HS_Y - 2 * v.TF_Y) / n;
    for (int i = 1; i <= n; ++i)
        w.cell(0.0, -v.HS_Y / 2 + v.TF_Y + (i - 0.5) * L, v.TW_Y, L,
               (v.HS_Y - 2 * v.TF_Y) * v.TW_Y / n, FT_STEEL);
}

int crossing_web_cells(int ndiv_web) { return ndiv_web > 0 ? (ndiv_web + 1) / 2 : 0; }

void write_web_x_beside_web_y(FiberWriter& w, const SectionVars& v) {
    const int n = crossing_web_cells(v.NDIV_WEB);
    const double inner = v.TW_Y / 2, outer = v.HS_X / 2 - v.TF_X;
    const double piece = std::max(0.0, outer - inner);
    for (int i = 1; i <= n; ++i)
        w.cell(-outer + (i - 0.5) * piece / n, 0.0, piece / n, v.TW_X, piece * v.TW_X / n,
               FT_STEEL);
    for (int i = 1; i <= n; ++i)
        w.cell(inner + (i - 0.5) * piece / n, 0.0, piece / n, v.TW_X, piece * v.TW_X / n, FT_STEEL);
}

void write_disc(FiberWriter& w, double r, int n, int m, int ty) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            w.sector((j - 1) * r / m, j * r / m, sector_start(i, n), sector_end(i, n), n, ty);
        }
    }
}

void write_ring(FiberWriter& w, double r_in, double r_out, int n, int ty) {
    for (int i = 1; i <= n; ++i) w.sector(r_in, r_out, sector_start(i, n), sector_end(i, n), n, ty);
}

void write_ring_bars(FiberWriter& w, const SectionVars& v) {
    const double Dc = v.SEC_H - 2 * v.COVER_AS;
    for (int i = 1; i <= v.NBAR_X; ++i) {
        const double t = (i * (360.0 / v.NBAR_X)) * kDegToRad;
        for (int j = 1; j <= v.NROW_X; ++j) {
            const double d = Dc - (j - 1) * kRowPitch * 2;
            w.bar((d / 2) * std::cos(t), (d / 2) * std::sin(t), bar_area(v.DBAR_X), v.DBAR_X);
        }
    }
}

}  // namespace zelqor
