#pragma once

#include <vector>

#include "model/records/project.h"

namespace qv::bench {

// What an engineer would write by hand: double precision, and every rule visited. It takes a project of triangular
// terms with one MIN block and one COM output, and computes in codes.
class Yardstick {
public:
    explicit Yardstick(const Project& project);
    double Run(const unsigned short* inputs);

private:
    struct Triangle {
        double left, peak, right;
    };
    struct PlainRule {
        int conditions[8];
        int conclusion;
        double support;
    };

    static Triangle TriangleOf(const Term& term);

    int inputCount_;
    int termCount_;
    std::vector<Triangle> terms_;  // of all inputs
    std::vector<double> centres_;
    std::vector<PlainRule> rules_;
    std::vector<double> degrees_;
    std::vector<double> results_;
};

}  // namespace qv::bench
