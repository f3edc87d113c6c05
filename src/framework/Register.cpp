#include "framework/Register.h"

#include "framework/Approximators.h"
#include "framework/CacheMe.h"
#include "framework/GenerateMe.h"
#include "framework/GeometryGenerator.h"
#include "framework/SingletonPools.h"
#include "framework/SingletonTimer.h"
#include "framework/TransformExtended.h"
#include "framework/UIDynamicLabel.h"
#include "framework/UIProgressBar.h"

namespace topfloor {

void RegisterFramework(ClassRegistry& classes) {
    classes.Add<SingletonTimer, CacheMe, SingletonPools>();
    classes.Add<BooleanVariable, IntegerVariable, FloatVariable, StringVariable, ColorVariable, Vector2Variable,
                Vector3Variable, QuaternionVariable, ApproximatorFloat, ApproximatorColor, ApproximatorVector3,
                GenerateMe, UIDynamicLabel, UIProgressBar, TransformExtended, ProgressBarMesh>();
}

} // namespace topfloor
