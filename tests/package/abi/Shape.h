// A library of one class, in the versions the ABI check tells apart: 1.0; 1.1 with a function
// more (compatible); 1.1 with a field more (not: the class's size and offsets move).
#pragma once

class __attribute__((visibility("default"))) Shape {
public:
    Shape();
    int area() const;
#ifdef SHAPE_MORE_FUNCTIONS
    int perimeter() const;
#endif

private:
    int m_width;
#ifdef SHAPE_MORE_FIELDS
    int m_depth;
#endif
    int m_height;
};
