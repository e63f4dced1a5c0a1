/*
 * Measures a rectangle that starts 2 by 3, so area() returns 6.
 */
#include "Shape.h"

Shape::Shape() : m_width(2), m_height(3) {}

int Shape::area() const { return m_width * m_height; }

#ifdef SHAPE_MORE_FUNCTIONS
int Shape::perimeter() const { return 2 * (m_width + m_height); }
#endif
