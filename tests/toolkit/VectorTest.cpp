/*
 * Checks the small geometry types with worked values: TVector arithmetic, reflection and rotation,
 * TBox growing about its centre, and TShadow copying itself into the global text-shadow settings.
 */
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TBox.h"
#include "toolkit/TShadow.h"
#include "toolkit/TVector.h"
#include "toolkit/TextState.h"

TEST(VectorTest, ArithmeticAndLength) {
    // From (1,2) to (4,6) is (3,4), length 5; adding (1,1) gives (4,5), and doubling gives (6,8).
    TVector a = TVector::CreateFromPoints(1, 2, 4, 6);
    EXPECT_DOUBLE_EQ(a.CalcLength(), 5);
    TVector b = TVector::CreateFromVectorsAdded(a, TVector(1, 1));
    EXPECT_DOUBLE_EQ(b.x, 4);
    EXPECT_DOUBLE_EQ(b.y, 5);
    TVector c = TVector::CreateFromVectorsSubtracted(b, a);
    EXPECT_DOUBLE_EQ(c.x, 1);
    TVector d = TVector::CreateFromVectorScaled(a, 2);
    EXPECT_DOUBLE_EQ(d.y, 8);
    d.Normalise();
    EXPECT_DOUBLE_EQ(d.CalcLength(), 1);
    EXPECT_DOUBLE_EQ(a.DotProduct(TVector(1, 0)), 3);
    TVector n = a.CalcNormal();
    EXPECT_DOUBLE_EQ(n.x, -4);
    EXPECT_DOUBLE_EQ(n.y, 3);
    EXPECT_DOUBLE_EQ(a.CalcSlope(), 4.0 / 3.0);
    a.Reverse();
    EXPECT_DOUBLE_EQ(a.x, -3);
}

TEST(VectorTest, ReboundMirrorsAcrossTheSurface) {
    TVector v(1, -1);
    v.Rebound(TVector(5, 0));  // a floor
    // A horizontal surface flips only y, and a vertical one flips only x.
    EXPECT_NEAR(v.x, 1, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
    TVector w(2, 3);
    w.Rebound(TVector(0, -2));  // a wall
    EXPECT_NEAR(w.x, -2, 1e-12);
    EXPECT_NEAR(w.y, 3, 1e-12);
}

TEST(VectorTest, RotationIsInDegreesAboutAPoint) {
    TVector v(1, 0);
    v.Rotate(90);
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
    TVector p(2, 0);
    // (2,0) is one unit from the pivot (1,0), and a quarter turn puts it at (1,1).
    p.RotateAroundPoint(90, TVector(1, 0));
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
}

TEST(VectorTest, BoxesGrowAboutTheirMiddle) {
    auto box = TBox::Create(10, 10, 4, 4, TColor::Create(1, 2, 3));
    // Each side moves out by the amount given: X goes from 10 to 9, and H from 4 to 4 + 2 × 2.
    box->Expand(1, 2);
    EXPECT_FLOAT_EQ(box->X, 9);
    EXPECT_FLOAT_EQ(box->H, 8);
    box->Kill();
    EXPECT_EQ(box->Color, nullptr);
}

TEST(VectorTest, ShadowBecomesTheTextShadow) {
    TShadow s(4, 5, 0.3f);
    s.ApplyToText();
    EXPECT_FLOAT_EQ(TextShadowX, 4);
    EXPECT_FLOAT_EQ(TextShadowY, 5);
    EXPECT_FLOAT_EQ(TextShadowAlpha, 0.3f);
    TShadow(2, 2, 0.5f).ApplyToText();
    TShadow d;
    EXPECT_FLOAT_EQ(d.X, 1);
    EXPECT_FLOAT_EQ(d.Alpha, 0.5f);
}
