/*
 * Draws one pixel-art fighter picture. fightPicture chooses a hair and eye colour set and a
 * uniform, poseOf turns a pose number into joint positions and prop callbacks, and a short-lived
 * Waitress paints the figure back to front into a 118 x 185 image. Each body part is a Shape built
 * from capsules, ellipses and smooth curves and painted with the drawing toolkit, so later parts
 * overwrite earlier ones and call order alone decides what is in front. The head uses its own
 * scaled coordinates, and its features are stamped as small pixel patterns. The opponent's
 * finished picture is mirrored.
 */
#include "fighters.h"

#include "drawing.h"

#include <QLineF>
#include <QTransform>

#include <cmath>
#include <functional>

namespace pictures {

namespace {

// Every Shape in this file is built at this size, the same size fightPicture gives the image, so
// mask and image pixels line up one to one.
constexpr QSize PictureSize(118, 185);
// Head units are multiplied by this: a point 10 units from the head centre lands 11.2 pixels away.
constexpr qreal HeadScale = 1.12;
// The ground line: groundShadow centres its ellipse on this y and measures how high the feet are
// from it.
constexpr qreal Floor = 177;
constexpr QRgb Shadow = 0xff999999u;
constexpr QRgb Background = 0xffccccccu;
constexpr QRgb Skin = 0xffffffccu;
constexpr QRgb SkinShade = 0xffffcc99u;
constexpr QRgb Blush = 0xffff9999u;
constexpr QRgb ClothShade = 0xffccccffu; // the shadow on white blouse and socks
constexpr QRgb Shoe = 0xff663300u;
constexpr QRgb ShoeLight = 0xff996633u;
constexpr QRgb Mouth = 0xffcc3333u;
constexpr QRgb Tongue = 0xffff9999u;
constexpr QRgb TrayGrey = 0xff999999u;
constexpr QRgb TrayRim = 0xff666666u;
constexpr QRgb Coffee = 0xff663300u;
constexpr QRgb CoffeeLight = 0xff996633u;
constexpr QRgb Glass = 0xff99ccffu;
constexpr QRgb Crust = 0xffcc9933u;
constexpr QRgb CrustLight = 0xffffcc66u;
constexpr QRgb PieFilling = 0xffff6699u;
constexpr QRgb Plastic = 0xff333333u;
constexpr QRgb Steam = 0xffffffffu;
constexpr QRgb SteamShade = 0xff999999u;
constexpr QRgb PinkBand = 0xffff66ccu;

// A fighter's hair and eye colours, in the field order the initialisers in fightPicture follow.
// ponytail selects the hairstyle: a ponytail with close back hair and a band, or a bob with a pink
// bow.
struct Look {
    QRgb hair, hairLight, hairDark, strands, iris, irisLight;
    bool ponytail;
};

// Uniform colours: main for the fabric, light for highlights, dark for pleats and shading.
struct Cloth {
    QRgb main, light, dark;
};

constexpr Cloth PinkCloth{0xffff66ccu, 0xffff99ccu, 0xffcc3399u};
constexpr Cloth OrangeCloth{0xffff9900u, 0xffffcc00u, 0xffff6600u};

// Selects which set of stamped eyes, brows and mouth features() draws.
enum class Face { Calm, Startled, Worried, Fierce, Laughing, Crying, Dazed };

// A pose in the picture's coordinates, the figure facing right. The near arm and leg (her right
// ones, on the left of the picture) are drawn in front of the body, the far ones behind it.
struct Pose {
    // Picture pixels. The head centre used for drawing is 2 pixels from head towards the waist.
    // Neck and waist set the torso frame, from which the shoulders and hips are derived rather
    // than stored.
    QPointF head, neck, waist;
    QPointF nearElbow, nearHand, farElbow, farHand;
    QPointF nearKnee, nearAnkle, farKnee, farAnkle;
    // Each foot's direction from its ankle; leg() normalises it, so only the direction counts. (1,
    // 0) points right, the way the unmirrored figure faces.
    QPointF nearToe{1, 0}, farToe{1, 0};
    Face face = Face::Calm;
    // hemLift raises the front of the hem relative to the back, flare widens the skirt on both
    // sides, and skirtLength is the drop from waist to hem.
    qreal hemLift = 0;
    qreal flare = 0;
    qreal skirtLength = 28;
    // When set, the near leg is drawn after the skirt and the front of the skirt is redrawn over
    // its thigh, which a raised knee needs.
    bool nearLegOverSkirt = false;
    // The far forearm comes round in front of the body, so both hands show.
    bool farForearmInFront = false;
    // Props drawn over the body (before the near arm) and over everything.
    std::function<void(QImage &)> inFrontOfBody, inFrontOfAll;
};

// A zero vector gives a zero result, so coincident points yield no direction instead of dividing
// by zero.
QPointF unit(QPointF v) {
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, 0);
}

// A quarter turn: (1, 0) becomes (0, 1), which points down in image coordinates.
QPointF turned(QPointF v) {
    return QPointF(-v.y(), v.x());
}

class Waitress {
public:
    Waitress(QImage &image, const Look &look, const Cloth &cloth, const Pose &pose)
        : image(image), look(look), cloth(cloth), pose(pose) {
        // The torso frame is computed once, here. In the standing pose up is (0, -1) and side is
        // (-1, 0), so the shoulders sit 5 pixels below the neck base, and the hips sit 8 pixels
        // below the waist, 4 to either side of it.
        up = unit(pose.neck - pose.waist);
        side = turned(-up);
        nearShoulder = torsoPoint(-8, 5);
        farShoulder = torsoPoint(5, 5);
        nearHip = pose.waist - up * 8 - side * 4;
        farHip = pose.waist - up * 8 + side * 4;
        // headSpace maps head units to pixels: scale by HeadScale first, then move to the centre 2
        // pixels from pose.head towards the waist.
        const QPointF centre = pose.head - up * 2;
        headSpace.translate(centre.x(), centre.y());
        headSpace.scale(HeadScale, HeadScale);
    }

    // Paints strictly back to front, because every step overwrites pixels. The order is: ground
    // shadow, ponytail, far arm and far leg, bow, near leg and skirt (leg first unless it is
    // raised), neck, torso, head, props in front of the body, the far forearm when it crosses the
    // body, the near arm, and last the props over everything. Moving a call changes which part
    // covers which.
    void draw() {
        groundShadow();
        if (look.ponytail) ponytail();
        // A puff of 0.8 gives the far arm a smaller sleeve than the near one.
        arm(farShoulder, pose.farElbow, pose.farHand, 0.8);
        leg(farHip, pose.farKnee, pose.farAnkle, pose.farToe);
        // The bow goes on before the legs and skirt, so they cover whatever part of it they
        // overlap.
        waistBow();
        if (!pose.nearLegOverSkirt) leg(nearHip, pose.nearKnee, pose.nearAnkle, pose.nearToe);
        skirt();
        if (pose.nearLegOverSkirt) {
            leg(nearHip, pose.nearKnee, pose.nearAnkle, pose.nearToe);
            skirtOverThigh();
        }
        neck();
        torso();
        head();
        if (pose.inFrontOfBody) pose.inFrontOfBody(image);
        // The far arm was drawn behind the body. This paints its forearm and hand again on top,
        // after the torso and the body props.
        if (pose.farForearmInFront) forearm(farShoulder, pose.farElbow, pose.farHand);
        arm(nearShoulder, pose.nearElbow, pose.nearHand);
        if (pose.inFrontOfAll) pose.inFrontOfAll(image);
    }

private:
    // A point on the torso: u to the front, v down from the base of the neck.
    QPointF torsoPoint(qreal u, qreal v) const { return pose.neck + side * u - up * v; }

    // An arm's skin: upper arm, forearm and hand; or only the forearm and hand.
    static Shape armShape(QPointF shoulder, QPointF elbow, QPointF hand, bool upperArm = true) {
        // upperArm false leaves out the shoulder-to-elbow capsule, giving the part mask forearm()
        // needs. The hand is a circle centred 1.5 pixels past the hand point along the forearm.
        Shape limb(PictureSize);
        if (upperArm) limb.add(capsule(shoulder, 3.8, elbow, 3.1));
        limb.add(capsule(elbow, 3.1, hand, 2.6));
        limb.add(ellipse(hand + unit(hand - elbow) * 1.5, 3.4, 3.4));
        return limb;
    }

    void arm(QPointF shoulder, QPointF elbow, QPointF hand, qreal puff = 1) {
        const Shape limb = armShape(shoulder, elbow, hand);
        paint(image, limb, Skin);
        // The shading reuses the limb's capsules. paintWithin keeps the result inside the limb and
        // off its outline.
        shadeBackSide(limb, {capsule(shoulder, 3.8, elbow, 3.1), capsule(elbow, 3.1, hand, 2.6)});
        // A short puffed sleeve with a pink band at its hem.
        const QPointF upper = unit(elbow - shoulder);
        // The sleeve ellipses are turned to lie along the upper arm. The sleeve reaches about 10 x
        // puff pixels from the shoulder. The band is 2.5 pixels deep along the arm and 7 across,
        // centred at 9.5 x puff, and clipped to the sleeve, so only its inner part shows, at the
        // hem.
        const qreal degrees = std::atan2(upper.y(), upper.x()) * 180 / M_PI;
        Shape sleeve(PictureSize, ellipse(shoulder + upper * 3.5 * puff, 6.5 * puff, 5.5 * puff, degrees));
        paint(image, sleeve, White);
        paintWithin(image, sleeve, ellipse(shoulder + upper * 9.5 * puff, 2.5, 7, degrees), cloth.main);
        // This shade ellipse sits 1.5 pixels along the arm and 4 to one side of its line,
        // darkening one side of the sleeve near the shoulder.
        paintWithin(image, sleeve, ellipse(shoulder + upper * 1.5 - turned(upper) * 4, 4, 2, degrees),
                    ClothShade);
    }

    // The forearm and hand again, over what was drawn since the whole arm, with the arm's own outline.
    void forearm(QPointF shoulder, QPointF elbow, QPointF hand) {
        const Shape limb = armShape(shoulder, elbow, hand);
        // The edge test uses the whole arm, so the outline follows the arm's full silhouette. Only
        // the forearm and hand pixels are painted.
        paintPart(image, limb, armShape(shoulder, elbow, hand, false), Skin);
        shadeBackSide(limb, {capsule(elbow, 3.1, hand, 2.6)});
    }

    // Light comes from the front and above: the lower back edge of a limb is in shadow.
    void shadeBackSide(const Shape &limb, const QList<QPainterPath> &parts) {
        QPainterPath whole;
        for (const QPainterPath &part : parts)
            whole = whole.united(part);
        // Subtracting a copy moved 3 right and 2 up leaves a band along the limb's left and lower
        // sides. For a horizontal capsule the copy's bottom rises 2 pixels, so the bottom 2 rows
        // inside the outline are shaded.
        paintWithin(image, limb, whole.subtracted(whole.translated(3, -2)), SkinShade);
    }

    void leg(QPointF hip, QPointF knee, QPointF ankle, QPointF toe) {
        Shape limb(PictureSize);
        limb.add(capsule(hip, 6.5, knee, 4.6));
        limb.add(capsule(knee, 4.6, ankle, 3.4));
        paint(image, limb, Skin);
        shadeBackSide(limb, {capsule(hip, 6.5, knee, 4.6), capsule(knee, 4.6, ankle, 3.4)});
        // Loose socks bunch up over the lower shin.
        const QPointF shin = ankle - knee;
        // The sock starts 45% of the way from knee to ankle. Three wider ellipses along it make
        // the bunched bulges, and three short strokes mark the folds.
        const QPointF top = knee + shin * 0.45;
        const QPointF across = unit(turned(shin));
        Shape sock(PictureSize);
        sock.add(capsule(top, 4.8, ankle, 4.8));
        for (qreal t : {0.15, 0.45, 0.75})
            sock.add(
                ellipse(top + (ankle - top) * t, 5.6, 3, std::atan2(shin.y(), shin.x()) * 180 / M_PI + 90));
        paint(image, sock, White);
        for (qreal t : {0.3, 0.6, 0.9}) {
            const QPointF at = top + (ankle - top) * t;
            QPainterPath fold;
            fold.moveTo(at - across * 3);
            fold.lineTo(at + across * 2 + unit(shin));
            stroke(image, fold, ClothShade);
        }
        // A loafer pointing along `toe`; `sole` is the side it stands on.
        const QPointF forward = unit(toe);
        // sole is forward turned a quarter, so for a toe of (1, 0) it is (0, 1), straight down.
        // The outline then bulges 3.5 pixels below the heel point and reaches 8.5 pixels ahead of
        // it.
        const QPointF sole = turned(forward);
        // The heel point is 2 pixels beyond the ankle along the shin, so the shoe overlaps the end
        // of the sock.
        const QPointF heel = ankle + unit(shin) * 2;
        Shape shoe(PictureSize,
                   smoothCurve({heel - forward * 3.5 - sole * 1, heel - forward * 3.5 + sole * 3.5,
                                heel + forward * 6 + sole * 3.5, heel + forward * 8.5 + sole * 1.5,
                                heel + forward * 6 - sole * 1.5, heel + forward * 1 - sole * 2.5}));
        paint(image, shoe, Shoe);
        paintWithin(image, shoe, ellipse(heel + forward * 4 - sole * 0.5, 2, 1), ShoeLight);
    }

    void skirt() {
        const QPointF w = pose.waist;
        // In the knee kick the waist is (53, 92), the length 28 and there is no flare, giving hem
        // 120, back 34 and front 71. With lift 14, hemAt(34) = 120 and hemAt(71) = 106, so the hem
        // slopes up towards the front.
        const qreal hem = w.y() + pose.skirtLength;
        const qreal back = w.x() - 19 - pose.flare;
        const qreal front = w.x() + 18 + pose.flare;
        const qreal lift = pose.hemLift;
        // The hem rises towards the front by `lift` and falls in soft scallops between the pleats.
        auto hemAt = [&](qreal x) { return hem - lift * (x - back) / (front - back); };
        // The outline runs from the waistband down the front to the front hem corner, back along
        // the hem, then up the back.
        QList<QPointF> outline{
            w + QPointF(-7, -1), w + QPointF(7, -1), w + QPointF(11, 9), {front, hemAt(front) - 1}};
        // Four pleat positions divide the width into fifths. For each one, a point 1.5 below the
        // hem line, half a fifth towards the front, and a point 0.5 above it at the pleat form a
        // scallop that the smooth curve rounds.
        for (int i = 1; i < 5; ++i) {
            const qreal x = front - (front - back) * i / 5.0;
            outline << QPointF(x + (front - back) / 10.0, hemAt(x) + 1.5) << QPointF(x, hemAt(x) - 0.5);
        }
        outline << QPointF(back + (front - back) / 10.0, hemAt(back) + 1.5) << QPointF(back, hemAt(back) - 1)
                << w + QPointF(-11, 9);
        Shape shape(PictureSize, smoothCurve(outline));
        paint(image, shape, cloth.main);
        for (int i = 1; i < 5; ++i) {
            const qreal x = front - (front - back) * i / 5.0;
            QPainterPath pleat;
            // Each pleat starts near the waist at 30% of its position's distance from the waist's
            // x, so the pleats fan out towards the hem.
            pleat.moveTo(w + QPointF((x - w.x()) * 0.3, 4));
            pleat.lineTo(QPointF(x, hemAt(x) - 1));
            stroke(image, pleat, cloth.dark);
        }
        // A strip of the dark colour down the back of the skirt, widening from 4 pixels at the
        // waist to 6 at the hem.
        paintWithin(
            image, shape,
            polygon({w + QPointF(-8, 0), {back + 6, hemAt(back)}, {back, hemAt(back)}, w + QPointF(-12, 0)}),
            cloth.dark);
        paintWithin(image, shape, ellipse(w + QPointF(5, 7), 4, 2.5), cloth.light);
    }

    // The front of the skirt draped over a raised thigh.
    void skirtOverThigh() {
        const QPointF w = pose.waist;
        // The drape reaches 55% of the way from hip to knee and curves round that point, so it
        // covers the top of the raised thigh.
        const QPointF thigh = nearHip + (pose.nearKnee - nearHip) * 0.55;
        Shape drape(PictureSize, smoothCurve({w + QPointF(-6, -1), w + QPointF(7, -1), thigh + QPointF(1, -6),
                                              thigh + QPointF(3, 0), thigh + QPointF(1, 7),
                                              w + QPointF(-2, 20), w + QPointF(-9, 12)}));
        paint(image, drape, cloth.main);
        for (qreal t : {0.3, 0.6}) {
            QPainterPath pleat;
            pleat.moveTo(w + QPointF(-2 + 6 * t, 3));
            pleat.lineTo(thigh + QPointF(0, -5 + 11 * t));
            stroke(image, pleat, cloth.dark);
        }
    }

    void waistBow() {
        // The knot is 8 pixels behind the waist (to the left before mirroring). The tails are
        // painted before the loops, so the loops cover their roots.
        const QPointF knot = pose.waist + QPointF(-8, 0);
        Shape tails(PictureSize);
        tails.add(capsule(knot, 1.8, knot + QPointF(-4, 13), 2.3));
        tails.add(capsule(knot, 1.8, knot + QPointF(-9, 10), 2.3));
        paint(image, tails, cloth.main);
        Shape loops(PictureSize);
        loops.add(ellipse(knot + QPointF(-7, -3), 7, 3.8, -15));
        loops.add(ellipse(knot + QPointF(-6, 3), 5.5, 3.2, 25));
        paint(image, loops, cloth.main);
        paintWithin(image, loops, ellipse(knot + QPointF(-5, -2), 3, 1.2, -15), cloth.dark);
        paintWithin(image, loops, ellipse(knot + QPointF(-10, -4), 2, 1.2, -15), cloth.light);
    }

    void groundShadow() {
        // The shadow centres between the ankles and shrinks as the lower foot rises. Standing: the
        // ankles at 171 and 170 give height 6 and spread 19, centred at x 53.5. In the jump the
        // lower ankle is at 154, giving height 23 and spread 10.5. The minimum of 10 applies once
        // the feet are 24 pixels up.
        const qreal x = (pose.nearAnkle.x() + pose.farAnkle.x()) / 2;
        const qreal height = Floor - std::max(pose.nearAnkle.y(), pose.farAnkle.y());
        const qreal spread = std::max(10.0, 22 - height / 2);
        // Fill and outline are both Shadow, so the shadow has no black frame.
        paint(image, Shape(PictureSize, ellipse({x, Floor}, spread, 3)), Shadow, Shadow);
    }

    void neck() {
        // The neck runs from 8 head units below the head centre down to the neck base, so it
        // follows the head in every pose.
        Shape shape(PictureSize, capsule(onHead(1, 8), 3.4, pose.neck, 3.6));
        paint(image, shape, Skin);
        paintWithin(image, shape, ellipse(pose.neck - up * 4, 4, 2), SkinShade);
    }

    void torso() {
        // length is the neck-to-waist distance, so the outline's bottom points land exactly on the
        // waist line in every pose, whatever the tilt.
        const qreal length = std::hypot(pose.neck.x() - pose.waist.x(), pose.neck.y() - pose.waist.y());
        QList<QPointF> outline;
        for (QPointF p :
             {QPointF(-4, 0), QPointF(-9, 3), QPointF(-10, 8), QPointF(-8, 16), QPointF(-7, length),
              QPointF(7, length), QPointF(9, 19), QPointF(10, 11), QPointF(9, 3), QPointF(4, 0)})
            outline << torsoPoint(p.x(), p.y());
        const QPainterPath body = smoothCurve(outline);
        paint(image, Shape(PictureSize, body), White);
        // The pink bodice over the blouse, from under the chest to the waist.
        const QPainterPath bodiceArea = polygon({torsoPoint(-12, 13), torsoPoint(0, 15), torsoPoint(12, 12),
                                                 torsoPoint(12, length + 2), torsoPoint(-12, length + 2)});
        // Intersecting with the body makes the bodice follow the blouse's curved sides. Its top
        // edge dips at the middle point, which is lower than the two sides.
        Shape bodice(PictureSize, body.intersected(bodiceArea));
        paint(image, bodice, cloth.main);
        paintWithin(image, bodice,
                    polygon({torsoPoint(-12, 14), torsoPoint(-4, 14), torsoPoint(-5, length + 2),
                             torsoPoint(-12, length + 2)}),
                    cloth.dark);
        paintWithin(image, Shape(PictureSize, body),
                    polygon({torsoPoint(-10, 2), torsoPoint(-5, 2), torsoPoint(-6, 13), torsoPoint(-10, 13)}),
                    ClothShade);
        // Collar and its little ribbon.
        Shape collar(PictureSize);
        // Two white flaps, one each side of the neck base, meeting at a point 4 pixels below it;
        // the ribbon's two ellipses sit over that meeting point.
        collar.add(polygon({torsoPoint(-5, -1), torsoPoint(0, 4), torsoPoint(-1, 6), torsoPoint(-7, 2)}));
        collar.add(polygon({torsoPoint(5, -1), torsoPoint(0, 4), torsoPoint(2, 6), torsoPoint(7, 2)}));
        paint(image, collar, White);
        Shape ribbon(PictureSize);
        ribbon.add(ellipse(torsoPoint(-2, 5), 2.2, 1.6));
        ribbon.add(ellipse(torsoPoint(2.5, 5), 2.2, 1.6));
        paint(image, ribbon, cloth.main);
    }

    // The head is drawn in its own coordinates: the origin at its centre, scaled to the figure.
    QPainterPath onHead(const QPainterPath &path) const { return headSpace.map(path); }
    // Every overload maps from head units, with the origin at the head centre, scaled by
    // HeadScale. The list form first joins the points into a closed smooth curve.
    QPainterPath onHead(const QList<QPointF> &points) const { return headSpace.map(smoothCurve(points)); }
    QPointF onHead(qreal x, qreal y) const { return headSpace.map(QPointF(x, y)); }

    void ponytail() {
        // The ponytail is drawn before the body and head, so only the part beyond them shows.
        Shape tail(PictureSize, onHead(QList<QPointF>{{-10, -12},
                                                      {-18, -13},
                                                      {-25, -6},
                                                      {-27, 8},
                                                      {-24, 24},
                                                      {-26, 33},
                                                      {-20, 28},
                                                      {-18, 14},
                                                      {-14, 2}}));
        paint(image, tail, look.hair);
        paintWithin(image, tail, onHead(ellipse({-22, 4}, 2, 8, 10)), look.hairLight);
        QPainterPath strand;
        strand.moveTo(-17, -6);
        strand.cubicTo(-23, 4, -20, 14, -22, 24);
        stroke(image, onHead(strand), look.hairDark);
    }

    void head() {
        // The hair behind the face: a bob for the player, close to the head under a ponytail.
        const QList<QPointF> back =
            look.ponytail
                ? QList<QPointF>{{-15, 0}, {-15, -9}, {-9, -16}, {1, -18}, {10, -15},
                                 {15, -8}, {15, 0},   {6, 6},    {-8, 10}, {-13, 7}}
                : QList<QPointF>{{-16, 0}, {-15, -10}, {-9, -17}, {1, -19},  {10, -16}, {15, -9}, {15, -1},
                                 {8, 6},   {-3, 15},   {-7, 17},  {-11, 15}, {-14, 17}, {-17, 11}};
        Shape backShape(PictureSize, onHead(back));
        paint(image, backShape, look.hair);
        for (qreal x : {-12.0, -7.0}) {
            QPainterPath strand;
            strand.moveTo(x, -4);
            strand.cubicTo(x - 2, 4, x + 1, 9, x - 1, 14);
            stroke(image, onHead(strand), look.hairDark);
        }

        Shape face(PictureSize,
                   onHead(QList<QPointF>{
                       {-10, -6}, {2, -9}, {12, -5}, {13, 2}, {11, 8}, {6, 13}, {1, 14}, {-5, 11}, {-9, 5}}));
        paint(image, face, Skin);
        // The ear, on the side of the head that turns towards us.
        Shape ear(PictureSize, onHead(ellipse({-8, 3}, 2.5, 3.2)));
        paint(image, ear, Skin);
        // The ear hole is a single pixel at the ear's centre, truncated to whole pixels.
        const QPointF earHole = onHead(-8, 3);
        plot(image, int(earHole.x()), int(earHole.y()), SkinShade);

        // Built in head units. The path goes up the near side to the crown, over to the far
        // temple, then back along a zigzag of tips that forms the ragged lower edge.
        QPainterPath fringe;
        fringe.moveTo(-12, 8);
        fringe.lineTo(-13, -3);
        fringe.cubicTo(-14, -14, -2, -19, 5, -17);
        fringe.cubicTo(12, -15, 15, -8, 14, 0);
        for (QPointF tip : {QPointF(11, -4), QPointF(9, -1), QPointF(7, -6), QPointF(4, -2), QPointF(1, -7),
                            QPointF(-2, -2), QPointF(-4, -7), QPointF(-7, 0), QPointF(-8, 9)})
            fringe.lineTo(tip);
        fringe.closeSubpath();
        // The fringe casts a soft shadow on the forehead.
        paintWithin(image, face, onHead(fringe.translated(1, 2)), SkinShade);
        // The shadow was painted from the fringe moved 1 right and 2 down in head units, about 1.1
        // and 2.2 pixels. The bangs now cover most of it, leaving only a strip below their edge.
        Shape bangs(PictureSize, onHead(fringe));
        paint(image, bangs, look.hair);
        // A band of shine across the crown.
        paintWithin(image, bangs, onHead(ellipse({0, -10}, 11, 3.2).subtracted(ellipse({0, -11.5}, 11, 3))),
                    look.hairLight);
        // Each strand bows 1.5 head units to the left at its middle. The strands are stroked after
        // the shine, so they cross it.
        for (QLineF strand : {QLineF(-8, -12, -6, -3), QLineF(-1, -15, -1, -5), QLineF(6, -14, 5, -4),
                              QLineF(11, -10, 10, -2)}) {
            QPainterPath line;
            line.moveTo(strand.p1());
            line.quadTo((strand.p1() + strand.p2()) / 2 + QPointF(-1.5, 0), strand.p2());
            stroke(image, onHead(line), look.strands);
        }
        // The ponytail's band is painted over the hair at the back of the crown.
        if (look.ponytail)
            paint(image, Shape(PictureSize, onHead(ellipse({-13, -9}, 2.2, 3.5, 30))), PinkBand);
        features();
        // The bow is drawn last, over the fringe and the face.
        if (!look.ponytail) hairBow();
    }

    // The player's bow is her own, not the uniform's: pink whatever she wears.
    void hairBow() {
        const Cloth &bow = PinkCloth;
        const QPointF knot(-8, -16);
        Shape loops(PictureSize);
        // Two loops as closed curves from the knot, one to each side, then the knot disk painted
        // last over their meeting point.
        loops.add(onHead(QList<QPointF>{knot, knot + QPointF(-8, -10), knot + QPointF(-16, -8),
                                        knot + QPointF(-15, 1), knot + QPointF(-8, 2)}));
        loops.add(onHead(QList<QPointF>{knot, knot + QPointF(4, -11), knot + QPointF(12, -12),
                                        knot + QPointF(13, -4), knot + QPointF(7, 1)}));
        paint(image, loops, bow.main);
        paintWithin(image, loops, onHead(ellipse(knot + QPointF(-6, -2), 3, 1.5, -20)), bow.dark);
        paintWithin(image, loops, onHead(ellipse(knot + QPointF(5, -4), 3, 1.5, 30)), bow.dark);
        paintWithin(image, loops, onHead(ellipse(knot + QPointF(-11, -6), 2, 1.5)), bow.light);
        paintWithin(image, loops, onHead(ellipse(knot + QPointF(8, -9), 2, 1.5)), bow.light);
        paint(image, Shape(PictureSize, onHead(ellipse(knot, 3, 3.5))), bow.main);
    }

    void features() {
        // The head centre is rounded down to whole pixels. Stamp offsets are plain pixels, not
        // head units, so the features are not scaled by HeadScale.
        const QPointF centre = onHead(0, 0);
        const int x = int(std::floor(centre.x()));
        const int y = int(std::floor(centre.y()));
        const QHash<char, QRgb> key{
            {'K', Black},  {'W', White}, {'I', look.iris}, {'i', look.irisLight}, {'M', Mouth},
            {'T', Tongue}, {'B', Blush}, {'E', Glass},     {'s', SkinShade},      {'H', look.hairDark}};
        // The near eye starts 8 pixels left of the centre and the far eye 4 right. Brows are 3
        // rows above, blush 8 rows below and the mouth 10 rows below. A letter that is not in key
        // stops the program.
        auto nearEye = [&](std::initializer_list<const char *> rows) { stamp(image, x - 8, y, rows, key); };
        auto farEye = [&](std::initializer_list<const char *> rows) { stamp(image, x + 4, y, rows, key); };
        auto brows = [&](std::initializer_list<const char *> near, std::initializer_list<const char *> far) {
            stamp(image, x - 8, y - 3, near, key);
            stamp(image, x + 4, y - 3, far, key);
        };
        auto mouth = [&](int dx, std::initializer_list<const char *> rows) {
            stamp(image, x + dx, y + 10, rows, key);
        };
        auto blush = [&] {
            stamp(image, x - 8, y + 8, {"BB.B"}, key);
            stamp(image, x + 5, y + 8, {"B.BB"}, key);
        };
        const auto open = {".KKKK.", "KKKKKK", ".WIWII", ".WIIII", ".WIiiI", "..iii."};
        const auto openFar = {"KKKK.", "KKKKK", "IWII.", "IIII.", "iiII.", "iii.."};
        // The nose, a touch of shade near the profile.
        stamp(image, x + 10, y + 7, {"s", "s"}, key);
        switch (pose.face) {
        case Face::Calm:
            nearEye(open);
            farEye(openFar);
            blush();
            mouth(4, {"K..K", ".KK."});
            break;
        case Face::Startled:
            brows({"..KKK.", ".K...."}, {"KKK..", "...K."});
            nearEye({".KKKK.", "KWWWWK", "KWWIWK", "KWWIWK", "KWWWWK", ".KKKK."});
            farEye({".KKK.", "KWWWK", "KWIWK", "KWIWK", "KWWWK", ".KKK."});
            mouth(4, {".KK.", "KMMK", "KMMK", ".KK."});
            break;
        case Face::Worried:
            brows({"....KK", "..KK..", "KK...."}, {"KK...", "..KK.", "....K"});
            nearEye(open);
            farEye(openFar);
            blush();
            mouth(4, {".KK.", "K..K"});
            break;
        case Face::Fierce:
            brows({"KK....", "..KK..", "....KK"}, {"...KK", ".KK..", "K...."});
            // The empty first row moves each pattern down a line, so the lid starts one row lower
            // than in the open eye.
            nearEye({"", "KKKKKK", ".WIWII", ".WIIII", ".WIiiI", "..iii."});
            farEye({"", "KKKKK", "IWII.", "IIII.", "iiII.", "iii.."});
            blush();
            mouth(3, {"KKKKK", "KWWWK", ".KMMK", "..KK."});
            break;
        case Face::Laughing:
            nearEye({"", "..KK..", ".K..K.", "K....K"});
            farEye({"", ".KKK.", "K...K", "....."});
            blush();
            mouth(3, {"KKKKKK", "KMMMMK", "KMMTTK", ".KTTK.", "..KK.."});
            break;
        case Face::Crying:
            brows({"....KK", "..KK..", "KK...."}, {"KK...", "..KK.", "....K"});
            // The E pixels in the Glass colour run below the eye as tears.
            nearEye({"", "KKKKKK", ".WIWII", ".WIIII", "EWIiiE", "E.iii.", "E....E", "E....E", ".....E"});
            farEye({"", "KKKKK", "IWII.", "IIII.", "iiIIE", "iii.E", "....E", "....E"});
            mouth(4, {".KK.", "K..K"});
            break;
        case Face::Dazed:
            nearEye({"KK....", "..KK..", "....KK", "..KK..", "KK...."});
            farEye({"...KK", ".KK..", "K....", ".KK..", "...KK"});
            blush();
            mouth(4, {".KKK", "KMMK", "KMMK", "KKK."});
            break;
        }
    }

    // These are references to the caller's objects, so those must outlive the Waitress. All
    // drawing goes into image.
    QImage &image;
    const Look &look;
    const Cloth &cloth;
    const Pose &pose;
    // Set once in the constructor from the pose. Every shoulder, hip and torso point depends on
    // them.
    QPointF up, side, nearShoulder, farShoulder, nearHip, farHip;
    // Maps head units to pixels; set in the constructor and used by every onHead overload.
    QTransform headSpace;
};

// Props, drawn in the picture's coordinates (the figure facing right).

void trayFaceOn(QImage &image, QPointF centre, qreal rx, qreal ry, qreal degrees) {
    // The outer ellipse gets a black outline. The inner one, 3 smaller and nudged half a pixel, is
    // outlined in the rim colour, which draws the tray's raised rim. A turned white ellipse gives
    // the shine.
    paint(image, Shape(PictureSize, ellipse(centre, rx, ry, degrees)), TrayGrey);
    Shape inner(PictureSize, ellipse(centre + QPointF(0.5, 0.5), rx - 3, ry - 3, degrees));
    paint(image, inner, TrayGrey, TrayRim);
    paintWithin(image, inner,
                ellipse(centre + QPointF(-rx * 0.35, -ry * 0.4), rx * 0.22, ry * 0.3, degrees + 35), White);
}

void trayEdgeOn(QImage &image, QPointF centre, qreal rx) {
    // A flat ellipse 3.5 pixels tall in the rim colour, with a lighter top face and a white glint
    // towards the back.
    Shape tray(PictureSize, ellipse(centre, rx, 3.5));
    paint(image, tray, TrayRim);
    paintWithin(image, tray, ellipse(centre + QPointF(0, -1), rx - 2, 1.5), TrayGrey);
    paintWithin(image, tray, ellipse(centre + QPointF(-rx * 0.5, -1), 3, 1), White);
}

// A cup on its saucer; `base` is the middle of the saucer.
void coffeeCup(QImage &image, QPointF base) {
    // Removing the small ellipse turns the handle into a ring. It is painted before the cup, so
    // the cup covers its inner side.
    Shape handle(PictureSize, ellipse(base + QPointF(5, -6), 3, 2.8));
    handle.remove(ellipse(base + QPointF(5, -6), 1, 0.9));
    paint(image, handle, White);
    Shape saucer(PictureSize, ellipse(base, 8, 2));
    paint(image, saucer, White);
    Shape cup(PictureSize,
              smoothCurve({base + QPointF(-5.5, -11), base + QPointF(5.5, -11), base + QPointF(4.5, -4),
                           base + QPointF(2.5, -1), base + QPointF(-2.5, -1), base + QPointF(-4.5, -4)}));
    paint(image, cup, White);
    paintWithin(image, cup, ellipse(base + QPointF(0, -10.5), 4.5, 1.3), Coffee);
    // The part of the cup from 2 to 6 pixels right of its centre is shaded, down to the saucer
    // line.
    paintWithin(
        image, cup,
        polygon({base + QPointF(2, -8), base + QPointF(6, -8), base + QPointF(6, 0), base + QPointF(1, 0)}),
        ClothShade);
    // A thread of steam over the hot coffee.
    QPainterPath wisp;
    wisp.moveTo(base + QPointF(0, -13));
    wisp.cubicTo(base + QPointF(-2, -14), base + QPointF(2, -15), base + QPointF(0, -16));
    stroke(image, wisp, Steam);
}

// A cream pie on its tin, seen from the side; `base` is the middle of the tin's bottom.
void pie(QImage &image, QPointF base) {
    // The tin is a trapezoid wider at the top, with a one-row light band just under its rim. The
    // cream is four overlapping ellipses painted as one shape, so they share a single outline.
    Shape tin(PictureSize, polygon({base + QPointF(-11, -5), base + QPointF(11, -5), base + QPointF(8, 0),
                                    base + QPointF(-8, 0)}));
    paint(image, tin, Crust);
    paintWithin(image, tin,
                polygon({base + QPointF(-10, -4), base + QPointF(10, -4), base + QPointF(9, -3),
                         base + QPointF(-9, -3)}),
                CrustLight);
    Shape cream(PictureSize);
    cream.add(ellipse(base + QPointF(0, -6), 11.5, 3.5));
    cream.add(ellipse(base + QPointF(-6, -8), 4, 3));
    cream.add(ellipse(base + QPointF(0, -9.5), 4.5, 3.5));
    cream.add(ellipse(base + QPointF(6, -8), 4, 3));
    paint(image, cream, PieFilling);
    paintWithin(image, cream, ellipse(base + QPointF(-2, -10), 2.5, 1.5), White);
    paintWithin(image, cream, ellipse(base + QPointF(-7, -8.5), 1.5, 1), White);
    paintWithin(image, cream, ellipse(base + QPointF(5, -8.5), 1.5, 1), White);
    Shape cherry(PictureSize, ellipse(base + QPointF(1, -13.5), 2, 2));
    paint(image, cherry, Mouth);
    // A white pixel near the top of the cherry, whose highest row is 15.5 pixels above the base.
    plot(image, int(base.x()), int(base.y() - 15), White);
}

// A glass coffee pot tipped forward; `grip` is where the hand holds its handle. Returns the tip
// of its spout.
QPointF coffeePot(QImage &image, QPointF grip, qreal degrees) {
    // Pot coordinates are scaled by 1.25, then rotated by degrees about the grip, then placed at
    // the grip. The handle stands around the origin.
    QTransform place;
    place.translate(grip.x(), grip.y());
    place.rotate(degrees);
    place.scale(1.25, 1.25);
    auto at = [&](qreal x, qreal y) { return place.map(QPointF(x, y)); };
    auto path = [&](const QPainterPath &p) { return place.map(p); };
    Shape handle(PictureSize, path(capsule(QPointF(0, -6), 2, QPointF(0, 6), 2)));
    paint(image, handle, Plastic);
    Shape body(PictureSize);
    body.add(path(ellipse(QPointF(11, 4), 8.5, 8)));
    body.add(path(polygon({QPointF(6, -9), QPointF(16, -9), QPointF(17, 0), QPointF(5, 0)})));
    body.add(path(polygon({QPointF(15, -9), QPointF(21, -11), QPointF(16, -5)})));
    paint(image, body, Glass);
    // The coffee settles to the lowest part of the tilted pot.
    QPainterPath level;
    // The rectangle is axis-aligned in picture space, not pot space. So the coffee's surface stays
    // horizontal, 4 pixels above the mapped low point, however far the pot tips.
    const QPointF low = at(11, 6);
    level.addRect(QRectF(low.x() - 30, low.y() - 4, 60, 30));
    paintWithin(image, body, level, Coffee);
    paintWithin(image, body, path(ellipse(QPointF(7, 3), 1.5, 4)), White);
    Shape lid(PictureSize,
              path(polygon({QPointF(5, -12), QPointF(16, -12), QPointF(16, -8), QPointF(5, -8)})));
    paint(image, lid, Plastic);
    Shape knob(PictureSize, path(ellipse(QPointF(10.5, -13), 2, 1.5)));
    paint(image, knob, Plastic);
    Shape arm1(PictureSize, path(capsule(QPointF(0, -6), 1.5, QPointF(6, -6), 1.5)));
    paint(image, arm1, Plastic);
    Shape arm2(PictureSize, path(capsule(QPointF(0, 6), 1.5, QPointF(5, 6), 1.5)));
    paint(image, arm2, Plastic);
    // The spout tip in picture pixels, where the caller starts the stream.
    return at(20, -10);
}

// Coffee flying out in an arc, as a stream breaking into drops.
void coffeeSplash(QImage &image, const QList<QPointF> &stream, const QList<QPointF> &drops) {
    Shape flow(PictureSize);
    for (int i = 0; i + 1 < stream.size(); ++i) {
        // Radii start at 3.2 and shrink by 0.5 per point, with a floor of 1.8. The first segment
        // goes from 3.2 to 2.7, the second from 2.7 to 2.2, and from the third on both ends are
        // 1.8.
        const qreal r0 = 3.2 - i * 0.5, r1 = 3.2 - (i + 1) * 0.5;
        flow.add(capsule(stream[i], std::max(r0, 1.8), stream[i + 1], std::max(r1, 1.8)));
    }
    for (QPointF d : drops) {
        flow.add(ellipse(d, 2.6, 2.8));
        // Each drop is a circle with a triangle pointing 6 pixels up, painted together with the
        // stream as one shape.
        flow.add(polygon({d + QPointF(-2, -1), d + QPointF(0, -6), d + QPointF(2, -1)}));
    }
    paint(image, flow, Coffee);
    // Highlights are one pixel above each drop and each stream point except the last.
    for (QPointF d : drops)
        plot(image, int(d.x()), int(d.y() - 1), CoffeeLight);
    for (int i = 0; i + 1 < stream.size(); ++i)
        plot(image, int(stream[i].x()), int(stream[i].y() - 1), CoffeeLight);
}

void sweatDrop(QImage &image, QPointF tip) {
    Shape drop(PictureSize,
               smoothCurve({tip, tip + QPointF(2.5, 4), tip + QPointF(0, 6.5), tip + QPointF(-2.5, 4)}));
    paint(image, drop, Glass);
    plot(image, int(tip.x()) - 1, int(tip.y()) + 4, White);
}

// A wavy thread of steam rising from `bottom`.
void steam(QImage &image, QPointF bottom, qreal height, qreal phase) {
    QPainterPath wave;
    wave.moveTo(bottom);
    // One point per pixel of height, swaying 3.5 pixels either side. phase shifts the wave, so
    // threads with different phases do not sway together.
    for (qreal t = 1; t <= height; t += 1)
        wave.lineTo(bottom + QPointF(3.5 * std::sin((t + phase) / 5.0), -t));
    // The 3-pixel grey line with a 1-pixel white line over it gives a white thread edged in grey.
    stroke(image, wave, SteamShade, 3);
    stroke(image, wave, Steam, 1);
}

// The base pose that every element starts from.
Pose standing() {
    Pose p;
    p.head = {52, 44};
    p.neck = {53, 63};
    p.waist = {53, 92};
    p.nearElbow = {43, 86};
    p.nearHand = {44, 101};
    p.farElbow = {63, 85};
    p.farHand = {64, 100};
    p.nearKnee = {48, 138};
    p.nearAnkle = {47, 171};
    p.farKnee = {58, 138};
    p.farAnkle = {60, 170};
    return p;
}

// Starts from the standing pose and overrides joints per element. A number outside 0 to 8 returns
// the standing pose unchanged.
Pose poseOf(int element) {
    Pose p = standing();
    switch (element) {
    case 0: // the tray as a shield
        p.head = {48, 45};
        p.neck = {51, 64};
        p.face = Face::Startled;
        p.farElbow = {68, 78};
        p.farHand = {76, 74};
        p.nearElbow = {44, 90};
        p.nearHand = {50, 95};
        p.farKnee = {64, 134};
        p.farAnkle = {60, 163};
        p.farToe = {1, 0.6};
        p.inFrontOfAll = [](QImage &image) {
            // Both hands grip the rim of the tray she hides behind.
            trayFaceOn(image, {63, 84}, 15, 19, -8);
            // The hands are painted again as plain skin disks over the tray's rim, so she appears
            // to grip it.
            paint(image, Shape(PictureSize, ellipse({75, 70}, 3.4, 3.4)), Skin);
            paint(image, Shape(PictureSize, ellipse({50, 95}, 3.4, 3.4)), Skin);
            // Lines of alarm around her face.
            for (QLineF mark : {QLineF(69, 32, 74, 28), QLineF(71, 40, 77, 40), QLineF(69, 48, 74, 52)}) {
                QPainterPath line;
                line.moveTo(mark.p1());
                line.lineTo(mark.p2());
                stroke(image, line, Black);
            }
        };
        break;
    case 1: // a cup on the tray over her head
        p.head = {52, 48};
        p.neck = {53, 67};
        p.waist = {53, 94};
        // Both elbows are out wide and both hands up near y 25, under the tray drawn at y 20.
        p.nearElbow = {32, 48};
        p.nearHand = {35, 25};
        p.farElbow = {74, 47};
        p.farHand = {71, 25};
        p.inFrontOfAll = [](QImage &image) {
            trayEdgeOn(image, {53, 20}, 24);
            coffeeCup(image, {55, 16});
        };
        break;
    case 2: // pressed together, hands clasped in front of the skirt
        p.head = {53, 47};
        p.neck = {54, 66};
        p.waist = {54, 93};
        p.face = Face::Worried;
        // The far arm crosses in front of the body, with both hands meeting in front of the skirt.
        p.farForearmInFront = true;
        p.farElbow = {43, 87};
        p.farHand = {54, 103};
        p.nearElbow = {65, 87};
        p.nearHand = {58, 103};
        p.nearKnee = {54, 137};
        p.nearAnkle = {47, 171};
        p.farKnee = {58, 137};
        p.farAnkle = {64, 170};
        p.inFrontOfAll = [](QImage &image) { sweatDrop(image, {36, 36}); };
        break;
    case 3: // a pie on her outstretched hand
        p.head = {50, 45};
        p.neck = {52, 64};
        p.face = Face::Fierce;
        p.farElbow = {72, 72};
        p.farHand = {86, 67};
        p.nearElbow = {35, 80};
        p.nearHand = {30, 70};
        p.nearKnee = {44, 136};
        p.nearAnkle = {37, 169};
        p.farKnee = {64, 134};
        p.farAnkle = {69, 169};
        p.inFrontOfAll = [](QImage &image) { pie(image, {88, 64}); };
        break;
    case 4: // the coffee pot high over her head
        p.head = {50, 46};
        p.neck = {52, 65};
        p.face = Face::Fierce;
        p.farElbow = {70, 46};
        p.farHand = {58, 22};
        p.nearElbow = {35, 82};
        p.nearHand = {46, 92};
        p.nearKnee = {44, 137};
        p.nearAnkle = {40, 170};
        p.farKnee = {62, 137};
        p.farAnkle = {66, 170};
        p.inFrontOfAll = [](QImage &image) {
            // The pot's grip is placed near the raised far hand. The stream and drop offsets are
            // relative to the spout tip, so they move with it.
            const QPointF spout = coffeePot(image, {57, 17}, 25);
            QList<QPointF> stream, drops;
            for (QPointF d : {QPointF(0, 0), QPointF(5, 1), QPointF(9, 5), QPointF(12, 11), QPointF(14, 19),
                              QPointF(15, 27)})
                stream << spout + d;
            for (QPointF d : {QPointF(19, 34), QPointF(10, 33), QPointF(21, 18), QPointF(7, 17),
                              QPointF(15, 41), QPointF(23, 27), QPointF(4, 26)})
                drops << spout + d;
            coffeeSplash(image, stream, drops);
        };
        break;
    case 5: // a knee kick
        p.head = {49, 44};
        p.neck = {51, 63};
        p.face = Face::Fierce;
        // The near knee rises above the waist line with the foot pointing mostly down. The lifted
        // hem and the drape keep the skirt over the thigh.
        p.nearLegOverSkirt = true;
        p.hemLift = 14;
        p.nearKnee = {73, 88};
        p.nearAnkle = {76, 117};
        p.nearToe = {0.4, 1};
        p.farKnee = {57, 138};
        p.farAnkle = {57, 170};
        p.nearElbow = {39, 82};
        p.nearHand = {47, 74};
        p.farElbow = {70, 76};
        p.farHand = {78, 67};
        break;
    case 6: // the winning jump
        p.head = {52, 32};
        p.neck = {53, 51};
        p.waist = {53, 80};
        p.face = Face::Laughing;
        p.flare = 4;
        p.nearElbow = {38, 40};
        p.nearHand = {31, 22};
        p.farElbow = {70, 38};
        p.farHand = {78, 21};
        p.nearKnee = {51, 122};
        p.nearAnkle = {49, 154};
        p.nearToe = {1, 0.5};
        p.farKnee = {54, 124};
        // The far ankle is level with its knee, so the far shin kicks back horizontally and the
        // foot points down.
        p.farAnkle = {30, 124};
        p.farToe = {-0.3, 1};
        break;
    case 7: // kneeling after a defeat
        p.head = {57, 91};
        p.neck = {56, 109};
        p.waist = {54, 137};
        p.face = Face::Crying;
        p.flare = 2;
        p.skirtLength = 32;
        // Both knees are on the floor line and the ankles behind them, with toes pointing back.
        // The lower head and waist bring the figure down into the frame.
        p.nearKnee = {58, 173};
        p.nearAnkle = {30, 174};
        p.nearToe = {-1, 0.3};
        p.farKnee = {65, 172};
        p.farAnkle = {38, 173};
        p.farToe = {-1, 0.2};
        p.nearElbow = {46, 129};
        p.nearHand = {60, 120};
        p.farElbow = {66, 129};
        p.farHand = {62, 119};
        break;
    case 8: // staggering back, hit by the coffee
        p.waist = {52, 93};
        p.neck = {45, 65};
        // The head and neck lean back behind the waist.
        p.head = {40, 47};
        p.face = Face::Dazed;
        p.nearKnee = {42, 136};
        p.nearAnkle = {32, 168};
        p.farKnee = {64, 134};
        p.farAnkle = {71, 163};
        p.farToe = {1, -0.4};
        p.nearElbow = {29, 78};
        p.nearHand = {21, 68};
        p.farElbow = {62, 52};
        p.farHand = {70, 40};
        p.inFrontOfAll = [](QImage &image) {
            steam(image, {84, 104}, 58, 0);
            steam(image, {95, 96}, 66, 7);
            steam(image, {106, 104}, 50, 3);
        };
        break;
    }
    return p;
}

} // namespace

QImage fightPicture(Fighter fighter, Uniform uniform, int pose) {
    // The fields follow Look's order: hair, its light and dark tones, strands, iris, iris light,
    // ponytail.
    static const Look player{0xff000099u, 0xff3333ccu, 0xff000066u, 0xff000066u,
                             0xff0000ccu, 0xff6699ffu, false};
    static const Look opponent{0xff003333u, 0xff336666u, 0xff000000u, 0xff336666u,
                               0xff006666u, 0xff339999u, true};

    // The image is fully opaque and filled with the background before drawing.
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Background);
    // The Waitress is a temporary that draws within this one statement while figure and the chosen
    // Look and Cloth are still alive.
    const Pose figure = poseOf(pose);
    Waitress(image, fighter == Fighter::Player ? player : opponent,
             uniform == Uniform::Pink ? PinkCloth : OrangeCloth, figure)
        .draw();
    // The opponent stands on the right and faces left, towards the player.
    if (fighter == Fighter::Opponent) image = image.mirrored(true, false);
    return image;
}

} // namespace pictures
